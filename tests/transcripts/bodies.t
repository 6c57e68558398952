# Function bodies, which are analysed when they are defined, against the same
# forms typed at the prompt: the screen must be the same either way.
=== an operand that writes no value gives the arithmetic nothing, in a body as typed
--- session


[1]> 42
42

[2]> (DEFUN F () (+ 1 (HELP)))
F

[3]> 42
42

[4]> (F)

Error : Numeric type for + Expected
?..> (+ 1 (HELP))

Error : Numeric type for + Expected
?..> (DEFUN G () (* 2 (TERPRI)))
G

[5]> (G)


Error : Numeric type for * Expected
?..> (* 2 (TERPRI))


Error : Numeric type for * Expected
?..> 
=== a CAR that fails in a body leaves no earlier value behind, as typed
--- session


[1]> (DEFUN F (X) (CAR X))
F

[2]> 7
7

[3]> (F 5)

Error : Parameter of CAR must be a list
?..> (HELP)


[4]> 7
7

[5]> (CAR 5)

Error : Parameter of CAR must be a list
?..> (HELP)


[6]> 
=== a LET in a body that fails or is thrown through removes its binding
--- session


[1]> (DEFUN F () (LET ((X 1)) (CAR 5)))
F

[2]> (F)

Error : Parameter of CAR must be a list
?..> X

Error : Undefined name X
?..> (DEFUN G () (LET ((Y 1)) (THROW 'A 5)))
G

[3]> (CATCH 'A (G))
5

[4]> Y

Error : Undefined name Y
?..> 
=== a call with &OPTIONAL or &REST whose body fails removes its parameters
--- session


[1]> (DEFUN G (A &OPTIONAL B) (CAR 5))
G

[2]> (G 1)

Error : Parameter of CAR must be a list
?..> A

Error : Undefined name A
?..> B

Error : Undefined name B
?..> (G 1 2)

Error : Parameter of CAR must be a list
?..> B

Error : Undefined name B
?..> (DEFUN R (A &REST B) (CAR 5))
R

[3]> (R 1 2 3)

Error : Parameter of CAR must be a list
?..> A

Error : Undefined name A
?..> B

Error : Undefined name B
?..> 
=== the operands of arithmetic in a body keep their order
--- session


[1]> (DEFUN G (X) (- 10 (CAR X)))
G

[2]> (G '(3))
7

[3]> (G '(2.5))
 7.500000000000000E+000

[4]> (DEFUN H (X) (- (CAR X) 10))
H

[5]> (H '(3))
-7

[6]> (H '(2.5))
-7.500000000000000E+000

[7]> 
=== an argument that makes its own function a macro: the call runs the new body with the old parameters
--- session


[1]> (DEFUN F (A) (LIST A 'OLD))
F

[2]> (F (DEFMACRO F (A) (LIST 'QUOTE A)))
(QUOTE F)

[3]> (F 4)
4

[4]> 
=== a LET in a body with more than eight bindings binds them all, and removes them all after a failing value
--- session


[1]> (DEFUN F () (LET ((A 1) (B 2) (C 3) (D 4) (E 5) (G 6) (H 7) (I 8) (J 9) (K 10)) (SETQ K (+ K 1)) (LIST A J K)))
F

[2]> (F)
(1 9 11)

[3]> K

Error : Undefined name K
?..> (DEFUN F2 () (LET ((A 1) (B 2) (C 3) (D 4) (E 5) (G 6) (H 7) (I 8) (J 9) (K (CAR 5))) A))
F2

[4]> (F2)

Error : Parameter of CAR must be a list
?..> J

Error : Undefined name J
?..> 
=== a CATCH in a body yields its last form, takes a THROW from a called function and lets one for an outer tag through
--- session


[1]> (DEFUN TH (V) (THROW 'A V))
TH

[2]> (DEFUN C1 (V) (CATCH 'A (SETQ X V)))
C1

[3]> (C1 5)
5

[4]> (DEFUN C2 () (CATCH 'A (TH 6) 7))
C2

[5]> (C2)
6

[6]> (DEFUN C3 () (CATCH 'B (CATCH 'A (THROW 'B 8)) 9))
C3

[7]> (C3)

Error : NULL type thrown
?..> (DEFUN C4 () (LOOP (SETQ X (CATCH 'A (TH 9) 1)) (RETURN)))
C4

[8]> (C4)
9

[9]> 
