# Small programs written in the dialect.
=== recursion: factorial, Fibonacci and Ackermann within 16 bits
--- input
(DEFUN FACT (N) (IF (= N 0) 1 (* N (FACT (- N 1)))))
(FACT 0)
(FACT 7)
(FACT 8)
(DEFUN FIB (N) (IF (< N 2) N (+ (FIB (- N 1)) (FIB (- N 2)))))
(FIB 10)
(FIB 23)
(DEFUN ACK (M N) (COND ((= M 0) (+ N 1)) ((= N 0) (ACK (- M 1) 1)) (T (ACK (- M 1) (ACK M (- N 1))))))
(ACK 2 3)
(ACK 3 3)
(ACK 3 5)
--- output


[1]> FACT

[2]> 1

[3]> 5040

[4]> -25216

[5]> FIB

[6]> 55

[7]> 28657

[8]> ACK

[9]> 9

[10]> 61

[11]> 253

[12]> 
=== list utilities: append, reverse, length, nth and assoc
--- input
(DEFUN APPEND2 (A B) (IF A (CONS (CAR A) (APPEND2 (CDR A) B)) B))
(APPEND2 '(1 2 3) '(4 5))
(APPEND2 NIL '(4 5))
(DEFUN REV (L &OPTIONAL ACC) (IF L (REV (CDR L) (CONS (CAR L) ACC)) ACC))
(REV '(1 (2 3) 4))
(REV NIL)
(DEFUN LEN (L) (IF L (+ 1 (LEN (CDR L))) 0))
(LEN '(A B C D))
(LEN NIL)
(DEFUN NTH1 (N L) (IF (= N 0) (CAR L) (NTH1 (- N 1) (CDR L))))
(NTH1 2 '(A B C D))
(DEFUN ASSOC1 (K AL) (COND ((IF AL NIL T) NIL) ((EQ K (CAR (CAR AL))) (CAR AL)) (T (ASSOC1 K (CDR AL)))))
(ASSOC1 'B '((A 1) (B 2) (C 3)))
(ASSOC1 'Z '((A 1) (B 2)))
--- output


[1]> APPEND2

[2]> (1 2 3 4 5)

[3]> (4 5)

[4]> REV

[5]> (4 (2 3) 1)

[6]> ()

[7]> LEN

[8]> 4

[9]> 0

[10]> NTH1

[11]> C

[12]> ASSOC1

[13]> (B 2)

[14]> ()

[15]> 
=== mapcar through EVAL of a built call, with a named function and with LAMBDA
--- input
(DEFUN MAPCAR1 (F L) (IF L (CONS (EVAL (LIST F (LIST 'QUOTE (CAR L)))) (MAPCAR1 F (CDR L))) NIL))
(DEFUN SQ (X) (* X X))
(MAPCAR1 'SQ '(1 2 3))
(MAPCAR1 (LAMBDA (X) (LIST X X)) '(A (B)))
(MAPCAR1 'SQ NIL)
--- output


[1]> MAPCAR1

[2]> SQ

[3]> (1 4 9)

[4]> ((A A) ((B) (B)))

[5]> ()

[6]> 
=== insertion sort
--- input
(DEFUN INSERT (X L) (IF L (IF (< X (CAR L)) (CONS X L) (CONS (CAR L) (INSERT X (CDR L)))) (LIST X)))
(DEFUN ISORT (L) (IF L (INSERT (CAR L) (ISORT (CDR L))) NIL))
(ISORT '(5 3 8 1 9 2 5))
(ISORT '(1))
(ISORT NIL)
--- output


[1]> INSERT

[2]> ISORT

[3]> (1 2 3 5 5 8 9)

[4]> (1)

[5]> ()

[6]> 
=== control forms defined with DEFMACRO and backquote
--- input
(DEFMACRO WHILE (TEST &REST BODY) `(LOOP (IF ,TEST NIL (RETURN)) ,@BODY))
(SETQ I 0)
(SETQ S 0)
(WHILE (< I 5) (SETQ S (+ S I)) (SETQ I (+ I 1)))
S
(DEFMACRO WHEN (C &REST B) `(IF ,C (LET () ,@B) NIL))
(WHEN (> 3 2) (PRINT 'FIRST) 'SECOND)
(WHEN (> 2 3) (PRINT 'NEVER))
(DEFMACRO INCF (V) `(SETQ ,V (+ ,V 1)))
(INCF S)
S
--- output


[1]> WHILE

[2]> 0

[3]> 0

[4]> 5

[5]> 10

[6]> WHEN

[7]> FIRST
SECOND

[8]> ()

[9]> INCF

[10]> 11

[11]> 11

[12]> 
=== an early exit out of nested loops with CATCH and THROW
--- input
(DEFUN FIND-PAIR (N) (CATCH 'FOUND (DOTIMES (I N) (DOTIMES (J N) (IF (= (+ (* I I) (* J J)) 25) (THROW 'FOUND (LIST I J)) NIL))) 'NONE))
(FIND-PAIR 10)
(FIND-PAIR 3)
(SETQ PASSES 0)
(DOTIMES (I 3) (DOTIMES (J 3) (SETQ PASSES (+ PASSES 1)) (RETURN)))
PASSES
--- output


[1]> FIND-PAIR

[2]> (0 5)

[3]> NONE

[4]> 0

[5]> NIL

[6]> 3

[7]> 
=== dynamic scope seen through a called function
--- input
(SETQ INDENT 0)
(DEFUN NOTE (M) (LIST INDENT M))
(DEFUN NESTED (M) (LET ((INDENT (+ INDENT 2))) (LIST (NOTE M) (IF (< INDENT 4) (NESTED M) 'DEEPEST))))
(NOTE 'TOP)
(NESTED 'X)
INDENT
--- output


[1]> 0

[2]> NOTE

[3]> NESTED

[4]> (0 TOP)

[5]> ((2 X) ((4 X) DEEPEST))

[6]> 0

[7]> 
