# LET and LET*: parallel and sequential local bindings.
=== LET computes every value before binding; LET* binds one at a time; both restore the outer value
--- input
(SETQ X 10)
(LET ((X 1) (Y X)) (LIST X Y))
X
(LET* ((X 1) (Y X)) (LIST X Y))
X
--- output


[1]> 10

[2]> (1 10)

[3]> 10

[4]> (1 1)

[5]> 10

[6]> 
=== bare names and names without a value form are bound to the empty value
--- input
(LET (X) X)
(LET ((X)) (TYPE-OF X))
(LET* (X) (TYPE-OF X))
--- output


[1]> 

[2]> NULL

[3]> NULL

[4]> 
=== the binding list may be empty, but not NIL or missing, and a body is required
--- input
(LET () 5)
(LET NIL 5)
(LET ((X 1)))
(LET)
(LET* () 5)
(LET* NIL 5)
(LET* ((X 1)))
(LET 5 6)
--- output


[1]> 5

[2]> 
Error : Function LET: List of formal parameters Expected
?..> 
Error : Function LET: List of formal parameters Expected
?..> 
Error : Function LET: List of formal parameters Expected
?..> 5

[3]> 
Error : Function LET*: List of formal parameters Expected
?..> 
Error : Function LET*: List of formal parameters Expected
?..> 
Error : Function LET: List of formal parameters Expected
?..> 
=== every bad element of the binding list reports, and the body is not evaluated
--- input
(LET ((X 1 2)) (PRINT 'BODY))
(LET ((1 2)) (PRINT 'BODY))
(LET (5 6) (PRINT 'BODY))
(LET (()) (PRINT 'BODY))
(LET* ((X 1 2) 7 ("A" 1)) (PRINT 'BODY))
--- output


[1]> 
Error : Let: Too many parameters
?..> 
Error : Identifier Expected
?..> 
Error : Let: Bad Formal Parameter (neither ATOM nor LIST)

Error : Let: Bad Formal Parameter (neither ATOM nor LIST)
?..> 
Error : Identifier Expected
?..> 
Error : Let: Too many parameters

Error : Let: Bad Formal Parameter (neither ATOM nor LIST)

Error : Identifier Expected
?..> 
=== the body forms run in order and the last one gives the value; SETQ changes only the local binding
--- input
(SETQ X 10)
(LET ((X 1)) (SETQ X 2) X)
X
(LET ((A 1) (B 2)) (PRINT A) (PRINT B) (+ A B))
--- output


[1]> 10

[2]> 2

[3]> 10

[4]> 1
2
3

[5]> 
=== functions called from the body see the bindings
--- input
(DEFUN SHOW () (LIST X Y))
(LET ((X 1) (Y 2)) (SHOW))
(LET* ((X 3) (Y (+ X 1))) (SHOW))
--- output


[1]> SHOW

[2]> (1 2)

[3]> (3 4)

[4]> 
=== a failing value form leaves no binding behind
--- input
(LET ((A 1) (B (CAR 1))) (PRINT 'BODY))
A
(LET* ((A 1) (B (CAR 1))) (PRINT 'BODY))
A
(LET ((A 1) (A 2)) A)
(LET* ((A 1) (A (+ A 1))) A)
A
--- output


[1]> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name A
?..> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name A
?..> 2

[2]> 2

[3]> 
Error : Undefined name A
?..> 
=== an error or a THROW in the body removes the bindings
--- input
(SETQ X 10)
(LET ((X 1)) (CAR X))
X
(LET* ((X 1)) (CAR X))
X
(CATCH 'OUT (LET ((X 2)) (THROW 'OUT (+ X 1))))
(CATCH 'OUT (LET* ((X 2) (Y 3)) (THROW 'OUT (+ X Y))))
X
Y
--- output


[1]> 10

[2]> 
Error : Parameter of CAR must be a list
?..> 10

[3]> 
Error : Parameter of CAR must be a list
?..> 10

[4]> 3

[5]> 5

[6]> 10

[7]> 
Error : Undefined name Y
?..> 
=== a binding list naming &OPTIONAL or &REST is bound as a parameter list is
--- input
(LET ((A 1) (&OPTIONAL 2) (B 3)) B)
(LET ((&REST 1) (X 2)) X)
X
--- output


[1]> 
Error : Too many params
?..> (1 2)

[2]> 
Error : Undefined name X
?..> 
