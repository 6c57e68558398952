# LOAD and the start-up library: files of forms run as if typed, nested loads,
# errors inside a file, and files that cannot be loaded.
=== a file of two forms: the path and Loaded on the screen, T, the variables bound, the values not shown
--- file-escaped F
(SETQ A 1)\r\n
(SETQ B 2)\r\n

--- session


[1]> (LOAD 'F)
F Loaded
T

[2]> (LIST A B)
(1 2)

[3]> 
=== the values of the loaded forms go through the history, and LOAD adds T
--- file-escaped h.lsp
(SETQ A 1)\r\n
(+ 40 2)
--- session


[1]> (LOAD 'H.LSP)
H.LSP Loaded
T

[2]> (LIST *** ** *)
(1 42 T)

[3]> 
=== a file whose second form fails: the first took effect, no Loaded line, the rest not run
--- file-escaped bad.lsp
(SETQ A 1)\r\n
(SETQ B UNDEFINED)\r\n
(SETQ C 3)\r\n

--- session


[1]> (LOAD 'BAD.LSP)

Error : Undefined name UNDEFINED
?..> ?..> A
1

[2]> (BOUNDP 'C)
NIL

[3]> 
=== an empty file runs nothing and is Loaded
--- file-escaped empty.lsp

--- session


[1]> (LOAD 'EMPTY.LSP)
EMPTY.LSP Loaded
T

[2]> 
=== loads nest; each level comes back to the input it had
--- file-escaped one.lsp
(SETQ TRACE (LIST 'ONE))\r\n
(LOAD 'TWO.LSP)\r\n
(SETQ TRACE (CONS 'ONE-END TRACE))\r\n

--- file-escaped two.lsp
(SETQ TRACE (CONS 'TWO TRACE))\r\n
(LOAD 'THREE.LSP)(SETQ TRACE (CONS 'TWO-END TRACE))\r\n

--- file-escaped three.lsp
(SETQ TRACE (CONS 'THREE TRACE))
--- session


[1]> (LOAD 'ONE.LSP)
THREE.LSP Loaded
TWO.LSP Loaded
ONE.LSP Loaded
T

[2]> TRACE
(ONE-END TWO-END THREE TWO ONE)

[3]> 
=== a file that loads itself stops at the twenty-first level with Too many open files
--- file-escaped self.lsp
(SETQ DEPTH (+ DEPTH 1))\r\n
(LOAD 'SELF.LSP)\r\n

--- session


[1]> (SETQ DEPTH 0)
0

[2]> (LOAD 'SELF.LSP)

Error : Too many open files
?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> DEPTH
20

[3]> (LOAD 'SELF.LSP)

Error : Too many open files
?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> ?..> DEPTH
40

[4]> 
=== forms packed without blanks, comments, and a last form with no line end are all run
--- file-escaped packed.lsp
; settings\r\n
(SETQ A 1)(SETQ B 2);two\r\n
'(X Y)3
--- session


[1]> (LOAD 'PACKED.LSP)(LIST *** ** *)
PACKED.LSP Loaded
T

| [2]> ((X Y) 3 T)

[3]> (LIST A B)
(1 2)

[4]> 
=== a file with line feeds alone: each comment ends at its line feed, for LOAD and READ alike
--- file-escaped lf.lsp
; my functions\n
(DEFUN TWICE (X) (* 2 X)) ; doubles\n
(SETQ AFTER 1)\n
--- session


[1]> (LOAD 'LF.LSP)
LF.LSP Loaded
T

[2]> (TWICE 21)
42

[3]> AFTER
1

[4]> (OPEN "lf.lsp")
STREAM01

[5]> (READ STREAM01)
(DEFUN TWICE (X) (* 2 X))

[6]> (READ STREAM01)
(SETQ AFTER 1)

[7]> 
=== a byte 26 ends the load; what follows it is not run
--- file-escaped ctrlz.lsp
(SETQ A 1)\r\n
\x1a(SETQ B 2)\r\n

--- session


[1]> (LOAD 'CTRLZ.LSP)
CTRLZ.LSP Loaded
T

[2]> A
1

[3]> (BOUNDP 'B)
NIL

[4]> 
=== forms in a loaded file that write show their output; READ in a loaded file reads the next form of it
--- file-escaped show.lsp
(PRINT (QUOTE (SHOWN)))\r\n
(SETQ DATA (READ))\r\n
(THIS IS DATA)\r\n
(PRINC 1)(PRINC 2)(TERPRI)\r\n

--- session


[1]> (LOAD 'SHOW.LSP)
(SHOWN)
12
SHOW.LSP Loaded
T

[2]> DATA
(THIS IS DATA)

[3]> 
=== a THROW out of a loaded file leaves it for the CATCH: the rest is not run, no Loaded line
--- file-escaped thr.lsp
(SETQ A 1)\r\n
(THROW 'X 5)\r\n
(SETQ B 2)\r\n

--- session


[1]> (CATCH 'X (LOAD 'THR.LSP))
5

[2]> (LIST A (BOUNDP 'B))
(1 NIL)

[3]> 
=== the file name is found in any letter case
--- file-escaped demo.lsp
(SETQ FOUND T)\r\n

--- session


[1]> (LOAD 'DEMO.LSP)
DEMO.LSP Loaded
T

[2]> FOUND
T

[3]> 
=== LOAD without a usable file name, of a missing file and of a folder: an error, and the session goes on
--- session


[1]> (LOAD)

Error : Missing parameter
?..> (LOAD 5)

Error : Function LOAD: Filename Expected
?..> (LOAD NOPE)

Error : Undefined name NOPE

Error : Function LOAD: Filename Expected
?..> (LOAD 'NOPE.LSP)

Error : Cannot open file NOPE.LSP: No such file or directory
?..> (LOAD 'TEMP)

Error : Cannot open file TEMP: Is a directory
?..> (+ 1 2)
3

[2]> 
=== QUIT inside a loaded file: the rest of the file still runs, then the session ends
--- file-escaped q.lsp
(SETQ A 1)\r\n
(QUIT)\r\n
(PRINT 'AFTER)\r\n

--- session


[1]> (LOAD 'Q.LSP)
AFTER
Q.LSP Loaded
<<(PRINT 'NEVER)
=== the start-up library of the ready working folder defines every helper and each of them works
--- workdir
--- input
(SETQ OUT (OPEN "lib.txt" :DIRECTION :OUTPUT))
(WRITE (LIST (NULL NIL) (NULL 5) (NOT ()) (CADR '(1 2 3)) (CDDR '(1 2 3)) (CAAR '((A) B)) (CADDR '(1 2 3))) :STREAM OUT)
(WRITE (LIST (LENGTH '(A B C)) (LENGTH NIL) (APPEND '(1 2) '(3)) (APPEND NIL '(3)) (REVERSE '(1 2 3)) (REVAPPEND '(1 2) '(0))) :STREAM OUT)
(WRITE (LIST (NTH 0 '(A B)) (NTH 1 '(A B)) (NTH 5 '(A B)) (MEMBER 'C '(A B C D)) (MEMBER 'Z '(A B)) (ASSOC 'B '((A 1) (B 2))) (ASSOC 'Z '((A 1)))) :STREAM OUT)
(DEFUN SQUARE (N) (* N N))
(WRITE (MAPCAR 'SQUARE '(1 2 3)) :STREAM OUT)
(SETQ %L 'MINE)
(WRITE (LIST (LENGTH '(1 2)) %L) :STREAM OUT)
(CLOSE OUT)
--- expect-file lib.txt
(T NIL T 2 (3) A 3)
(3 0 (1 2 3) (3) (3 2 1) (2 1 0))
(A B () (C D) NIL (B 2) NIL)
(1 4 9)
(2 MINE)
=== without a start-up library the session starts silently
--- session-all
  Tarvo Lisp 1.0  (c) 2005

  This interpreter is free software: you may use, copy and share it
  under the terms of the licence that comes with it, and it comes without any
warranty.


[1]> (+ 1 2)
3

[2]> 
