# The desktop file: INIT-FILE, SAVE-FUNC and SF, WRITE-FUNC.
=== WRITE-FUNC shows the definition text on the screen and leaves the value alone
--- input
(DEFUN SQUARE (X) (* X X))
(WRITE-FUNC 'SQUARE)
(DEFMACRO M (X) (LIST 'CAR X))
(WRITE-FUNC 'M)
--- output


[1]> SQUARE

[2]> (DEFUN SQUARE (X)
    (* X X))
SQUARE

[3]> M

[4]> (DEFMACRO M (X)
    (LIST (QUOTE CAR) X))
M

[5]> 
=== SAVE-FUNC and SF append to the desktop file, which loads back into the same definitions
--- input
(DEFUN SQUARE (X) (* X X))
(DEFUN CUBE (X) (* X (SQUARE X)))
(SETQ D (INIT-FILE "desk.lsp"))
(SAVE-FUNC 'SQUARE)
(SF 'CUBE)
(CLOSE D)
(DEFUN SQUARE (X) (+ 0 0))
(DEFUN CUBE (X) (+ 0 0))
(LOAD 'desk.lsp)
(CUBE 3)
--- output


[1]> SQUARE

[2]> CUBE

[3]> STREAM01

[4]> ci sono
T

[5]> ci sono
T

[6]> NIL

[7]> SQUARE

[8]> CUBE

[9]> DESK.LSP Loaded
T

[10]> 27

[11]> 
--- expect-file desk.lsp
(DEFUN SQUARE (X)
    (* X X))
(DEFUN CUBE (X)
    (* X (SQUARE X)))
=== INIT-FILE on an existing file appends after its content
--- file desk.lsp
; kept
--- input
(DEFUN ONE () (+ 0 1))
(INIT-FILE "desk.lsp")
(SAVE-FUNC 'ONE)
--- output


[1]> ONE

[2]> STREAM01

[3]> ci sono
T

[4]> 
--- expect-file-escaped desk.lsp
; kept\n(DEFUN ONE ()\r\n    (+ 0 1))\r\n
=== SAVE-FUNC errors write nothing and yield NIL
--- input
(DEFUN ONE () (+ 0 1))
(SAVE-FUNC 'ONE)
(INIT-FILE "desk.lsp")
(SAVE-FUNC 'NOSUCH)
(SAVE-FUNC)
(SAVE-FUNC 5)
*
--- output


[1]> ONE

[2]> 
Error : Please set desktop file with INIT-FILE before using SAVE-FUNC
?..> STREAM01

[3]> 
Error : Function SAVE-FUNC: Unknown function name
?..> 
Error : Function SAVE-FUNC: Parameter Expected
?..> 
Error : Function SAVE-FUNC: Function Identifier Expected
?..> STREAM01

[4]> 
--- expect-file desk.lsp
=== INIT-FILE checks its argument as written
--- input
(INIT-FILE desk)
(INIT-FILE "a.lsp" "b.lsp")
(INIT-FILE "a.lsp")
(INIT-FILE "a.lsp")
--- output


[1]> 
Error : Function INIT-FILE: Filename Expected
?..> 
Error : Function INIT-FILE: Too Many Parameters
?..> STREAM01

[2]> 
Error : File a.lspis already open
?..> 
=== a closed desktop is reported instead of swallowing the definition
--- input
(DEFUN ONE () (+ 0 1))
(INIT-FILE "desk.lsp")
(CLOSE STREAM01)
(SAVE-FUNC 'ONE)
--- output


[1]> ONE

[2]> STREAM01

[3]> NIL

[4]> 
Error : Function SAVE-FUNC: The desktop file is closed; set it again with INIT-FILE
?..> 
=== WRITE-FUNC to a stream, and its errors
--- input
(DEFUN ONE () (+ 0 1))
(SETQ S (OPEN "out.lsp" :DIRECTION :OUTPUT))
(WRITE-FUNC 'ONE S)
(WRITE-FUNC 'NOSUCH)
(WRITE-FUNC 5)
(WRITE-FUNC 'ONE 5)
(WRITE-FUNC)
(CLOSE S)
(WRITE-FUNC 'ONE S)
--- output


[1]> ONE

[2]> STREAM01

[3]> STREAM01

[4]> 
Error : Function WRITE-FUNC: Unknown function name
?..> 
Error : Function WRITE-FUNC: Identifier Expected
?..> 
Error : Function WRITE-FUNC: File identifier Expected
?..> 
Error : Function WRITE-FUNC: Identifier Expected
?..> NIL

[5]> 
Error : Function WRITE-FUNC: Stream STREAM01 is not open for output
?..> 
--- expect-file out.lsp
(DEFUN ONE ()
    (+ 0 1))
=== a definition holding a float or a negative number is saved so that it loads back the same
--- input
(DEFUN AREA (R) (* 0.30000000000000004 R))
(DEFUN NEG () (LIST (- 0 5) "q"))
(INIT-FILE "desk.lsp")
(SF 'AREA)
(SF 'NEG)
(CLOSE STREAM01)
(DEFUN AREA (R) (+ 0 0))
(DEFUN NEG () (+ 0 0))
(LOAD 'desk.lsp)
(= (AREA 10) (* 0.30000000000000004 10))
(WRITE-FUNC 'NEG)
--- output


[1]> AREA

[2]> NEG

[3]> STREAM01

[4]> ci sono
T

[5]> ci sono
T

[6]> NIL

[7]> AREA

[8]> NEG

[9]> DESK.LSP Loaded
T

[10]> T

[11]> (DEFUN NEG ()
    (LIST (- 0 5) "q"))
T

[12]> 
--- expect-file desk.lsp
(EVAL (LIST (QUOTE DEFUN) (QUOTE AREA) (QUOTE (R))
    (LIST (QUOTE *) 3.0000000000000004E-001 (QUOTE R))))
(DEFUN NEG ()
    (LIST (- 0 5) "q"))
=== a definition written to a stream is in its file for a read or a LOAD later in the same form
--- input
(DEFUN SQ (X) (* X X))
(OPEN "defs.lsp" :DIRECTION :OUTPUT)
(SETQ IN (OPEN "DEFS.LSP"))
(LIST (WRITE-FUNC (QUOTE SQ) STREAM01) (READ-LINE IN) (READ-LINE IN))
(LIST (DEFUN SQ (X) (+ X X)) (WRITE-FUNC (QUOTE SQ) STREAM01) (DEFUN SQ (X) (- X X)) (LOAD (QUOTE DEFS.LSP)))
(SQ 3)
--- output


[1]> SQ

[2]> STREAM01

[3]> STREAM02

[4]> ( "(DEFUN SQ (X)" "    (* X X))")

[5]> DEFS.LSP Loaded
(SQ  SQ T)

[6]> 6

[7]> 
--- expect-file defs.lsp
(DEFUN SQ (X)
    (* X X))
(DEFUN SQ (X)
    (+ X X))
