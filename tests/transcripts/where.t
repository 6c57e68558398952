# A piped session's errors stay one line each: the where-lines of a terminal
# (tests/pty/where_test.cpp types the same forms) never reach a pipe.
=== errors in nested calls, in a file loaded by a loaded file, of the argument count, in a reader and in a runaway recursion
--- file INNER.LSP
(DEFUN F2 () (CAR 5))
(DEFUN F1 (N) (LIST N (F2)))

(F1 7)
--- file OUTER.LSP
(SETQ Q 1)
(LOAD 'INNER.LSP)
--- file BAD.LSP
(SETQ Q 2)
(LIST 1 '@X)
--- session


[1]> (DEFUN AVG (L) (/ (CAR L) 2))
AVG

[2]> (DEFUN TOP (X) (LIST (AVG X)))
TOP

[3]> (TOP 5)

Error : Parameter of CAR must be a list
?..> (LOAD 'OUTER.LSP)

Error : Parameter of CAR must be a list
?..> ?..> ?..> (DEFUN SQ (X) (* X X))
SQ

[4]> (SQ)

Error : Too few params
?..> (SQ 1 (+ 1 1))

Error : Too many params
?..> (DEFUN R (A &REST MORE) (CAR A))
R

[5]> (R 1 2 3)

Error : Parameter of CAR must be a list
?..> (LOAD 'BAD.LSP)

Error : "," only in ",@"

Error :  ")" Expected
 ? > ?..> (CAR 5)

Error : Parameter of CAR must be a list
?..> (DEFUN DOWN (N) (+ 1 (DOWN (- N 1))))
DOWN

[6]> (DOWN 0)

Error : Stack overflow
?..> 
