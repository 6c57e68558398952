# Small programs written in the dialect.
=== recursion: factorial, Fibonacci and Ackermann within 16 bits
--- session


[1]> (DEFUN FACT (N) (IF (= N 0) 1 (* N (FACT (- N 1)))))
FACT

[2]> (FACT 0)
1

[3]> (FACT 7)
5040

[4]> (FACT 8)
-25216

[5]> (DEFUN FIB (N) (IF (< N 2) N (+ (FIB (- N 1)) (FIB (- N 2)))))
FIB

[6]> (FIB 10)
55

[7]> (FIB 23)
28657

[8]> (DEFUN ACK (M N) (COND ((= M 0) (+ N 1)) ((= N 0) (ACK (- M 1) 1)) (T (ACK (- M 1) (ACK M (- N 1))))))
ACK

[9]> (ACK 2 3)
9

[10]> (ACK 3 3)
61

[11]> (ACK 3 5)
253

[12]> 
=== list utilities: append, reverse, length, nth and assoc
--- session


[1]> (DEFUN APPEND2 (A B) (IF A (CONS (CAR A) (APPEND2 (CDR A) B)) B))
APPEND2

[2]> (APPEND2 '(1 2 3) '(4 5))
(1 2 3 4 5)

[3]> (APPEND2 NIL '(4 5))
(4 5)

[4]> (DEFUN REV (L &OPTIONAL ACC) (IF L (REV (CDR L) (CONS (CAR L) ACC)) ACC))
REV

[5]> (REV '(1 (2 3) 4))
(4 (2 3) 1)

[6]> (REV NIL)
()

[7]> (DEFUN LEN (L) (IF L (+ 1 (LEN (CDR L))) 0))
LEN

[8]> (LEN '(A B C D))
4

[9]> (LEN NIL)
0

[10]> (DEFUN NTH1 (N L) (IF (= N 0) (CAR L) (NTH1 (- N 1) (CDR L))))
NTH1

[11]> (NTH1 2 '(A B C D))
C

[12]> (DEFUN ASSOC1 (K AL) (COND ((IF AL NIL T) NIL) ((EQ K (CAR (CAR AL))) (CAR AL)) (T (ASSOC1 K (CDR AL)))))
ASSOC1

[13]> (ASSOC1 'B '((A 1) (B 2) (C 3)))
(B 2)

[14]> (ASSOC1 'Z '((A 1) (B 2)))
()

[15]> 
=== mapcar through EVAL of a built call, with a named function and with LAMBDA
--- session


[1]> (DEFUN MAPCAR1 (F L) (IF L (CONS (EVAL (LIST F (LIST 'QUOTE (CAR L)))) (MAPCAR1 F (CDR L))) NIL))
MAPCAR1

[2]> (DEFUN SQ (X) (* X X))
SQ

[3]> (MAPCAR1 'SQ '(1 2 3))
(1 4 9)

[4]> (MAPCAR1 (LAMBDA (X) (LIST X X)) '(A (B)))
((A A) ((B) (B)))

[5]> (MAPCAR1 'SQ NIL)
()

[6]> 
=== insertion sort
--- session


[1]> (DEFUN INSERT (X L) (IF L (IF (< X (CAR L)) (CONS X L) (CONS (CAR L) (INSERT X (CDR L)))) (LIST X)))
INSERT

[2]> (DEFUN ISORT (L) (IF L (INSERT (CAR L) (ISORT (CDR L))) NIL))
ISORT

[3]> (ISORT '(5 3 8 1 9 2 5))
(1 2 3 5 5 8 9)

[4]> (ISORT '(1))
(1)

[5]> (ISORT NIL)
()

[6]> 
=== control forms defined with DEFMACRO and backquote
--- session


[1]> (DEFMACRO WHILE (TEST &REST BODY) `(LOOP (IF ,TEST NIL (RETURN)) ,@BODY))
WHILE

[2]> (SETQ I 0)
0

[3]> (SETQ S 0)
0

[4]> (WHILE (< I 5) (SETQ S (+ S I)) (SETQ I (+ I 1)))
5

[5]> S
10

[6]> (DEFMACRO WHEN (C &REST B) `(IF ,C (LET () ,@B) NIL))
WHEN

[7]> (WHEN (> 3 2) (PRINT 'FIRST) 'SECOND)
FIRST
SECOND

[8]> (WHEN (> 2 3) (PRINT 'NEVER))
()

[9]> (DEFMACRO INCF (V) `(SETQ ,V (+ ,V 1)))
INCF

[10]> (INCF S)
11

[11]> S
11

[12]> 
=== an early exit out of nested loops with CATCH and THROW
--- session


[1]> (DEFUN FIND-PAIR (N) (CATCH 'FOUND (DOTIMES (I N) (DOTIMES (J N) (IF (= (+ (* I I) (* J J)) 25) (THROW 'FOUND (LIST I J)) NIL))) 'NONE))
FIND-PAIR

[2]> (FIND-PAIR 10)
(0 5)

[3]> (FIND-PAIR 3)
NONE

[4]> (SETQ PASSES 0)
0

[5]> (DOTIMES (I 3) (DOTIMES (J 3) (SETQ PASSES (+ PASSES 1)) (RETURN)))
NIL

[6]> PASSES
3

[7]> 
=== dynamic scope seen through a called function
--- session


[1]> (SETQ INDENT 0)
0

[2]> (DEFUN NOTE (M) (LIST INDENT M))
NOTE

[3]> (DEFUN NESTED (M) (LET ((INDENT (+ INDENT 2))) (LIST (NOTE M) (IF (< INDENT 4) (NESTED M) 'DEEPEST))))
NESTED

[4]> (NOTE 'TOP)
(0 TOP)

[5]> (NESTED 'X)
((2 X) ((4 X) DEEPEST))

[6]> INDENT
0

[7]> 
