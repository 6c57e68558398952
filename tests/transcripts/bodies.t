# Function bodies, which are analysed when they are defined, against the same
# forms typed at the prompt: the screen must be the same either way.
=== an operand that writes no value gives the arithmetic nothing, in a body as typed
--- input
42
(DEFUN F () (+ 1 (HELP)))
42
(F)
(+ 1 (HELP))
(DEFUN G () (* 2 (TERPRI)))
(G)
(* 2 (TERPRI))
--- output


[1]> 42

[2]> F

[3]> 42

[4]> 
Error : Numeric type for + Expected
?..> 
Error : Numeric type for + Expected
?..> G

[5]> 

Error : Numeric type for * Expected
?..> 

Error : Numeric type for * Expected
?..> 
=== a CAR that fails in a body leaves no earlier value behind, as typed
--- input
(DEFUN F (X) (CAR X))
7
(F 5)
(HELP)
7
(CAR 5)
(HELP)
--- output


[1]> F

[2]> 7

[3]> 
Error : Parameter of CAR must be a list
?..> 

[4]> 7

[5]> 
Error : Parameter of CAR must be a list
?..> 

[6]> 
=== a LET in a body that fails or is thrown through removes its binding
--- input
(DEFUN F () (LET ((X 1)) (CAR 5)))
(F)
X
(DEFUN G () (LET ((Y 1)) (THROW 'A 5)))
(CATCH 'A (G))
Y
--- output


[1]> F

[2]> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name X
?..> G

[3]> 5

[4]> 
Error : Undefined name Y
?..> 
=== a call with &OPTIONAL or &REST whose body fails removes its parameters
--- input
(DEFUN G (A &OPTIONAL B) (CAR 5))
(G 1)
A
B
(G 1 2)
B
(DEFUN R (A &REST B) (CAR 5))
(R 1 2 3)
A
B
--- output


[1]> G

[2]> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name A
?..> 
Error : Undefined name B
?..> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name B
?..> R

[3]> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name A
?..> 
Error : Undefined name B
?..> 
=== the operands of arithmetic in a body keep their order
--- input
(DEFUN G (X) (- 10 (CAR X)))
(G '(3))
(G '(2.5))
(DEFUN H (X) (- (CAR X) 10))
(H '(3))
(H '(2.5))
--- output


[1]> G

[2]> 7

[3]>  7.500000000000000E+000

[4]> H

[5]> -7

[6]> -7.500000000000000E+000

[7]> 
=== an argument that makes its own function a macro: the call runs the new body with the old parameters
--- input
(DEFUN F (A) (LIST A 'OLD))
(F (DEFMACRO F (A) (LIST 'QUOTE A)))
(F 4)
--- output


[1]> F

[2]> (QUOTE F)

[3]> 4

[4]> 
=== a LET in a body with more than eight bindings binds them all, and removes them all after a failing value
--- input
(DEFUN F () (LET ((A 1) (B 2) (C 3) (D 4) (E 5) (G 6) (H 7) (I 8) (J 9) (K 10)) (SETQ K (+ K 1)) (LIST A J K)))
(F)
K
(DEFUN F2 () (LET ((A 1) (B 2) (C 3) (D 4) (E 5) (G 6) (H 7) (I 8) (J 9) (K (CAR 5))) A))
(F2)
J
--- output


[1]> F

[2]> (1 9 11)

[3]> 
Error : Undefined name K
?..> F2

[4]> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name J
?..> 
=== a CATCH in a body yields its last form, takes a THROW from a called function and lets one for an outer tag through
--- input
(DEFUN TH (V) (THROW 'A V))
(DEFUN C1 (V) (CATCH 'A (SETQ X V)))
(C1 5)
(DEFUN C2 () (CATCH 'A (TH 6) 7))
(C2)
(DEFUN C3 () (CATCH 'B (CATCH 'A (THROW 'B 8)) 9))
(C3)
(DEFUN C4 () (LOOP (SETQ X (CATCH 'A (TH 9) 1)) (RETURN)))
(C4)
--- output


[1]> TH

[2]> C1

[3]> 5

[4]> C2

[5]> 6

[6]> C3

[7]> 
Error : NULL type thrown
?..> C4

[8]> 9

[9]> 
