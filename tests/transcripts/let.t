# LET and LET*: parallel and sequential local bindings.
=== LET computes every value before binding; LET* binds one at a time; both restore the outer value
--- session


[1]> (SETQ X 10)
10

[2]> (LET ((X 1) (Y X)) (LIST X Y))
(1 10)

[3]> X
10

[4]> (LET* ((X 1) (Y X)) (LIST X Y))
(1 1)

[5]> X
10

[6]> 
=== bare names and names without a value form are bound to the empty value
--- session


[1]> (LET (X) X)


[2]> (LET ((X)) (TYPE-OF X))
NULL

[3]> (LET* (X) (TYPE-OF X))
NULL

[4]> 
=== the binding list may be empty, but not NIL or missing, and a body is required
--- session


[1]> (LET () 5)
5

[2]> (LET NIL 5)

Error : Function LET: List of formal parameters Expected
?..> (LET ((X 1)))

Error : Function LET: List of formal parameters Expected
?..> (LET)

Error : Function LET: List of formal parameters Expected
?..> (LET* () 5)
5

[3]> (LET* NIL 5)

Error : Function LET*: List of formal parameters Expected
?..> (LET* ((X 1)))

Error : Function LET*: List of formal parameters Expected
?..> (LET 5 6)

Error : Function LET: List of formal parameters Expected
?..> 
=== every bad element of the binding list reports, and the body is not evaluated
--- session


[1]> (LET ((X 1 2)) (PRINT 'BODY))

Error : Let: Too many parameters
?..> (LET ((1 2)) (PRINT 'BODY))

Error : Identifier Expected
?..> (LET (5 6) (PRINT 'BODY))

Error : Let: Bad Formal Parameter (neither ATOM nor LIST)

Error : Let: Bad Formal Parameter (neither ATOM nor LIST)
?..> (LET (()) (PRINT 'BODY))

Error : Identifier Expected
?..> (LET* ((X 1 2) 7 ("A" 1)) (PRINT 'BODY))

Error : Let: Too many parameters

Error : Let: Bad Formal Parameter (neither ATOM nor LIST)

Error : Identifier Expected
?..> 
=== the body forms run in order and the last one gives the value; SETQ changes only the local binding
--- session


[1]> (SETQ X 10)
10

[2]> (LET ((X 1)) (SETQ X 2) X)
2

[3]> X
10

[4]> (LET ((A 1) (B 2)) (PRINT A) (PRINT B) (+ A B))
1
2
3

[5]> 
=== functions called from the body see the bindings
--- session


[1]> (DEFUN SHOW () (LIST X Y))
SHOW

[2]> (LET ((X 1) (Y 2)) (SHOW))
(1 2)

[3]> (LET* ((X 3) (Y (+ X 1))) (SHOW))
(3 4)

[4]> 
=== a failing value form leaves no binding behind
--- session


[1]> (LET ((A 1) (B (CAR 1))) (PRINT 'BODY))

Error : Parameter of CAR must be a list
?..> A

Error : Undefined name A
?..> (LET* ((A 1) (B (CAR 1))) (PRINT 'BODY))

Error : Parameter of CAR must be a list
?..> A

Error : Undefined name A
?..> (LET ((A 1) (A 2)) A)
2

[2]> (LET* ((A 1) (A (+ A 1))) A)
2

[3]> A

Error : Undefined name A
?..> 
=== an error or a THROW in the body removes the bindings
--- session


[1]> (SETQ X 10)
10

[2]> (LET ((X 1)) (CAR X))

Error : Parameter of CAR must be a list
?..> X
10

[3]> (LET* ((X 1)) (CAR X))

Error : Parameter of CAR must be a list
?..> X
10

[4]> (CATCH 'OUT (LET ((X 2)) (THROW 'OUT (+ X 1))))
3

[5]> (CATCH 'OUT (LET* ((X 2) (Y 3)) (THROW 'OUT (+ X Y))))
5

[6]> X
10

[7]> Y

Error : Undefined name Y
?..> 
=== a binding list naming &OPTIONAL or &REST is bound as a parameter list is
--- session


[1]> (LET ((A 1) (&OPTIONAL 2) (B 3)) B)

Error : Too many params
?..> (LET ((&REST 1) (X 2)) X)
(1 2)

[2]> X

Error : Undefined name X
?..> 
