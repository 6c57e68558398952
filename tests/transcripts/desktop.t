# The desktop file: INIT-FILE, SAVE-FUNC and SF, WRITE-FUNC.
=== WRITE-FUNC shows the definition text on the screen and leaves the value alone
--- session


[1]> (DEFUN SQUARE (X) (* X X))
SQUARE

[2]> (WRITE-FUNC 'SQUARE)
(DEFUN SQUARE (X)
    (* X X))
SQUARE

[3]> (DEFMACRO M (X) (LIST 'CAR X))
M

[4]> (WRITE-FUNC 'M)
(DEFMACRO M (X)
    (LIST (QUOTE CAR) X))
M

[5]> 
=== SAVE-FUNC and SF append to the desktop file, which loads back into the same definitions
--- session


[1]> (DEFUN SQUARE (X) (* X X))
SQUARE

[2]> (DEFUN CUBE (X) (* X (SQUARE X)))
CUBE

[3]> (SETQ D (INIT-FILE "desk.lsp"))
STREAM01

[4]> (SAVE-FUNC 'SQUARE)
ci sono
T

[5]> (SF 'CUBE)
ci sono
T

[6]> (CLOSE D)
NIL

[7]> (DEFUN SQUARE (X) (+ 0 0))
SQUARE

[8]> (DEFUN CUBE (X) (+ 0 0))
CUBE

[9]> (LOAD 'desk.lsp)
DESK.LSP Loaded
T

[10]> (CUBE 3)
27

[11]> 
--- expect-file desk.lsp
(DEFUN SQUARE (X)
    (* X X))
(DEFUN CUBE (X)
    (* X (SQUARE X)))
=== INIT-FILE on an existing file appends after its content
--- file desk.lsp
; kept
--- session


[1]> (DEFUN ONE () (+ 0 1))
ONE

[2]> (INIT-FILE "desk.lsp")
STREAM01

[3]> (SAVE-FUNC 'ONE)
ci sono
T

[4]> 
--- expect-file-escaped desk.lsp
; kept\n(DEFUN ONE ()\r\n    (+ 0 1))\r\n
=== SAVE-FUNC errors write nothing and yield NIL
--- session


[1]> (DEFUN ONE () (+ 0 1))
ONE

[2]> (SAVE-FUNC 'ONE)

Error : Please set desktop file with INIT-FILE before using SAVE-FUNC
?..> (INIT-FILE "desk.lsp")
STREAM01

[3]> (SAVE-FUNC 'NOSUCH)

Error : Function SAVE-FUNC: Unknown function name
?..> (SAVE-FUNC)

Error : Function SAVE-FUNC: Parameter Expected
?..> (SAVE-FUNC 5)

Error : Function SAVE-FUNC: Function Identifier Expected
?..> *
STREAM01

[4]> 
--- expect-file desk.lsp
=== INIT-FILE checks its argument as written
--- session


[1]> (INIT-FILE desk)

Error : Function INIT-FILE: Filename Expected
?..> (INIT-FILE "a.lsp" "b.lsp")

Error : Function INIT-FILE: Too Many Parameters
?..> (INIT-FILE "a.lsp")
STREAM01

[2]> (INIT-FILE "a.lsp")

Error : File a.lspis already open
?..> 
=== a closed desktop is reported instead of swallowing the definition
--- session


[1]> (DEFUN ONE () (+ 0 1))
ONE

[2]> (INIT-FILE "desk.lsp")
STREAM01

[3]> (CLOSE STREAM01)
NIL

[4]> (SAVE-FUNC 'ONE)

Error : Function SAVE-FUNC: The desktop file is closed; set it again with INIT-FILE
?..> 
=== WRITE-FUNC to a stream, and its errors
--- session


[1]> (DEFUN ONE () (+ 0 1))
ONE

[2]> (SETQ S (OPEN "out.lsp" :DIRECTION :OUTPUT))
STREAM01

[3]> (WRITE-FUNC 'ONE S)
STREAM01

[4]> (WRITE-FUNC 'NOSUCH)

Error : Function WRITE-FUNC: Unknown function name
?..> (WRITE-FUNC 5)

Error : Function WRITE-FUNC: Identifier Expected
?..> (WRITE-FUNC 'ONE 5)

Error : Function WRITE-FUNC: File identifier Expected
?..> (WRITE-FUNC)

Error : Function WRITE-FUNC: Identifier Expected
?..> (CLOSE S)
NIL

[5]> (WRITE-FUNC 'ONE S)

Error : Function WRITE-FUNC: Stream STREAM01 is not open for output
?..> 
--- expect-file out.lsp
(DEFUN ONE ()
    (+ 0 1))
=== a definition holding a float or a negative number is saved so that it loads back the same
--- session


[1]> (DEFUN AREA (R) (* 0.30000000000000004 R))
AREA

[2]> (DEFUN NEG () (LIST (- 0 5) "q"))
NEG

[3]> (INIT-FILE "desk.lsp")
STREAM01

[4]> (SF 'AREA)
ci sono
T

[5]> (SF 'NEG)
ci sono
T

[6]> (CLOSE STREAM01)
NIL

[7]> (DEFUN AREA (R) (+ 0 0))
AREA

[8]> (DEFUN NEG () (+ 0 0))
NEG

[9]> (LOAD 'desk.lsp)
DESK.LSP Loaded
T

[10]> (= (AREA 10) (* 0.30000000000000004 10))
T

[11]> (WRITE-FUNC 'NEG)
(DEFUN NEG ()
    (LIST (- 0 5) "q"))
T

[12]> 
--- expect-file desk.lsp
(EVAL (LIST (QUOTE DEFUN) (QUOTE AREA) (QUOTE (R))
    (LIST (QUOTE *) 3.0000000000000004E-001 (QUOTE R))))
(DEFUN NEG ()
    (LIST (- 0 5) "q"))
=== a definition written to a stream is in its file for a read or a LOAD later in the same form
--- session


[1]> (DEFUN SQ (X) (* X X))
SQ

[2]> (OPEN "defs.lsp" :DIRECTION :OUTPUT)
STREAM01

[3]> (SETQ IN (OPEN "DEFS.LSP"))
STREAM02

[4]> (LIST (WRITE-FUNC (QUOTE SQ) STREAM01) (READ-LINE IN) (READ-LINE IN))
( "(DEFUN SQ (X)" "    (* X X))")

[5]> (LIST (DEFUN SQ (X) (+ X X)) (WRITE-FUNC (QUOTE SQ) STREAM01) (DEFUN SQ (X) (- X X)) (LOAD (QUOTE DEFS.LSP)))
DEFS.LSP Loaded
(SQ  SQ T)

[6]> (SQ 3)
6

[7]> 
--- expect-file defs.lsp
(DEFUN SQ (X)
    (* X X))
(DEFUN SQ (X)
    (+ X X))
