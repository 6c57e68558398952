# Conditionals and loops: IF, COND, LOOP, DOTIMES, DOLIST, DOLOOP, DO and DO*, and RETURN.
=== IF chooses by the truth rule and needs three arguments
--- session


[1]> (IF NIL 1 2)
2

[2]> (IF 0 1 2)
1

[3]> (IF "" 1 2)
1

[4]> (IF '() 1 2)
2

[5]> (IF 'NIL 1 2)
2

[6]> (IF (LET (X) X) 1 2)
1

[7]> (IF T 1)

Error : IF wants three parameters
?..> (IF)

Error : IF wants three parameters
?..> (IF T 1 2 (CAR 1))
1

[8]> 
=== IF evaluates only the branch it takes and stops after a failing test
--- session


[1]> (IF T (PRINT 'YES) (PRINT 'NO))
YES


[2]> (IF (CAR 1) (PRINT 'YES) (PRINT 'NO))

Error : Parameter of CAR must be a list
?..> 
=== COND takes the first clause whose test holds
--- session


[1]> (COND ((= 1 2) 'A) (T 'B))
B

[2]> (COND (NIL 1) (NIL 2))
NIL

[3]> (COND (T 1 2) (T 3))
1

[4]> (COND ((PRINT 1) 'A) ((PRINT 2) 'B))
1
A

[5]> (COND (NIL 1) ((+ 1 2)))
3

[6]> 
=== COND needs two clauses, each a list with a test
--- session


[1]> (COND (T 'A))

Error : Function COND: parameters Expected
?..> (COND)

Error : Function COND: parameters Expected
?..> (COND (NIL 1) 5)

Error : Function COND: list Expected
?..> (COND (NIL 1) () (T 2))

Error : Function COND: test in clause Expected
?..> (COND (T 1) 5)
1

[2]> (COND ((CAR 1) 1) (T 2))

Error : Parameter of CAR must be a list
?..> 
=== LOOP runs until RETURN; its value is the last form completed
--- session


[1]> (SETQ I 0)
0

[2]> (LOOP (SETQ I (+ I 1)) (IF (> I 3) (RETURN) NIL))
4

[3]> (SETQ I 0)
0

[4]> (LOOP (SETQ I (+ I 1)) (IF (> I 3) (RETURN 99) NIL) (PRINT I))
1
2
3
4

[5]> 
=== LOOP ends at the first error and needs a body
--- session


[1]> (LOOP (CAR 1))

Error : Parameter of CAR must be a list
?..> (LOOP)

Error : Function LOOP: Body form Expected
?..> 
=== DOTIMES counts from 0, yields NIL and runs its body once for a count of 0 or less
--- session


[1]> (DOTIMES (I 3) (PRINT I))
0
1
2
NIL

[2]> (DOTIMES (I 0) (PRINT I))
0
NIL

[3]> (DOTIMES (I (- 0 5)) (PRINT I))
0
NIL

[4]> (DOTIMES (I 2) (PRINT I) (SETQ I 10) (PRINT I))
0
10
1
10
NIL

[5]> (DOTIMES (I (+ I 2)) (PRINT I))
0
1
NIL

[6]> 
=== DOTIMES checks its variable and count
--- session


[1]> (DOTIMES 5 (PRINT 1))

Error : First parameter of DOTIMES must be a list
?..> (DOTIMES () (PRINT 1))

Error : First parameter of DOTIMES cannot be NIL
?..> (DOTIMES (5 3) (PRINT 1))

Error : Function DOTIMES: Variable identifier Expected
?..> (DOTIMES (I) (PRINT 1))

Error : Function DOTIMES: Count form Expected
?..> (DOTIMES (I 'A) (PRINT 1))

Error : FIXNUM Expected
?..> (DOTIMES (I 2.5) (PRINT 1))

Error : FIXNUM Expected
?..> I

Error : Undefined name I
?..> 
=== DOLIST walks a list; DOLOOP is the same form
--- session


[1]> (DOLIST (X '(A B)) (PRINT X))
A
B
NIL

[2]> (DOLIST (X NIL) (PRINT X))
NIL

[3]> (DOLOOP (X '(1 (2 3))) (PRINT X))
1
(2 3)
NIL

[4]> (DOLIST (X (PRINT X)) (PRINT 'BODY))
()

Error : LIST Expected
?..> 
=== DOLIST checks its variable and list
--- session


[1]> (DOLIST X (PRINT 1))

Error : First parameter of DOLIST must be a list
?..> (DOLIST () (PRINT 1))

Error : First parameter of DOLIST cannot be NIL
?..> (DOLIST ("X" '(1)) (PRINT 1))

Error : Function DOLIST: Variable identifier Expected
?..> (DOLIST (X) (PRINT 1))

Error : Function DOLIST: List form Expected
?..> (DOLIST (X 5) (PRINT 1))

Error : LIST Expected
?..> X

Error : Undefined name X
?..> 
=== RETURN ends only the innermost LOOP, DOTIMES or DOLIST and is cleared
--- session


[1]> (DOLIST (X '(1 2 3)) (PRINT X) (RETURN) (PRINT 'NO))
1
NIL

[2]> (DOTIMES (I 3) (DOTIMES (J 3) (RETURN)) (PRINT I))
0
1
2
NIL

[3]> (DOTIMES (I 5) (IF (= I 2) (RETURN) (PRINT I)))
0
1
NIL

[4]> (DEFUN STOP () (RETURN))
STOP

[5]> (DOLIST (X '(A B C)) (PRINT X) (STOP))
A
NIL

[6]> (DOTIMES (I 2) (PRINT I))
0
1
NIL

[7]> 
=== DO steps its variables one after the other and yields the result form
--- session


[1]> (DO ((I 0 (+ I 1))) ((= I 3) I) (PRINT I))
0
1
2
3

[2]> (DO* ((I 0 (+ I 1))) ((= I 3) I) (PRINT I))
0
1
2
3

[3]> (DO ((I 0 (+ I 1)) (J 0 I)) ((= I 3) (LIST I J)) NIL)
(3 3)

[4]> (DO* ((A 1 A) (B (+ A 1) B)) (T B) NIL)
2

[5]> (SETQ A 10)
10

[6]> (DO ((A 1 A) (B (+ A 1) B)) (T B) NIL)
11

[7]> A
10

[8]> 
=== DO checks its shape
--- session


[1]> (DO ((I 0 (+ I 1))) ((= I 3) I))

Error : Function DO: Three parameters Expected
?..> (DO 5 (T 1) 2)

Error : Function DO: LIST Expected
?..> (DO (5) (T 1) 2)

Error : Function DO, Parameter list: list Expected
?..> (DO ((I 0 (+ I 1)) 5) (T 1) 2)

Error : Function DO, Parameter list: list Expected
?..> (DO ((5 0)) (T 1) 2)

Error : Ident expected in param list
?..> (DO* (()) (T 1) 2)

Error : Ident expected in param list
?..> (DO ((I 0 (+ I 1))) 5 2)

Error : Function DO: Pair List (Terminal condition + returned value Expected
?..> (DO ((I 0 (+ I 1))) () 2)

Error : Function DO: Pair List (Terminal condition + returned value Expected
?..> 
=== DO without init, step or result form, and with no variables
--- session


[1]> (DO ((I) (J 0 (+ J 1))) ((= J 2) I) (PRINT J))
0
1
()

[2]> (DO ((I 5)) (T I) NIL)
5

[3]> (DO ((I 0 (+ I 1))) ((= I 2)) (PRINT I))
0
1
NIL

[4]> (SETQ K 0)
0

[5]> (DO () ((= K 2) 'DONE) (SETQ K (+ K 1)))
DONE

[6]> 
=== RETURN does not end DO and stays set for the next loop that looks
--- session


[1]> (DO ((I 0 (+ I 1))) ((= I 2) I) (RETURN) (PRINT I))
0
1
2

[2]> (DOTIMES (I 3) (PRINT I))
NIL

[3]> (DO ((I 0 (+ I 1))) ((= I 1) I) (RETURN))
1

[4]> (DOLIST (X '(A B)) (PRINT X))
A
B
NIL

[5]> (DO ((I 0 (+ I 1))) ((= I 1) I) (RETURN))
1

[6]> (SETQ N 0)
0

[7]> (LOOP (SETQ N (+ N 1)))
0

[8]> N
0

[9]> (DOTIMES (I 3) (DO ((J 0 (+ J 1))) ((= J 1) J) (RETURN)) (PRINT I))
NIL

[10]> 
=== a RETURN outside any loop stays set until a loop looks
--- session


[1]> (RETURN 5)


[2]> (DOTIMES (I 3) (PRINT I))
NIL

[3]> (DOTIMES (I 3) (PRINT I))
0
1
2
NIL

[4]> 
=== DO stops at the first error; its bindings are removed
--- session


[1]> (DO ((I 0 (+ I 1))) ((= I 3) I) (CAR I))

Error : Parameter of CAR must be a list
?..> I

Error : Undefined name I
?..> (DO ((I 0 (CAR I))) ((= I 3) I) NIL)

Error : Parameter of CAR must be a list
?..> (DO* ((I 0 (+ I 1)) (J (CAR 1) 0)) (T I) NIL)

Error : Parameter of CAR must be a list
?..> I

Error : Undefined name I
?..> (DO ((I 0 (+ I 1))) ((CAR I) I) NIL)

Error : Parameter of CAR must be a list
?..> (DO ((&REST 0 1) (B 2)) (NIL B) NIL)

Error : Unknown identifier in DO increment list
?..> 
=== loops end during a THROW and remove their bindings
--- session


[1]> (SETQ I 'OUTER)
OUTER

[2]> (CATCH 'X (DOTIMES (I 10) (IF (= I 3) (THROW 'X I) NIL)))
3

[3]> (CATCH 'X (DOLIST (I '(A B C)) (IF (EQ I 'B) (THROW 'X I) NIL)))
B

[4]> (CATCH 'X (DO ((I 0 (+ I 1))) (NIL I) (IF (= I 4) (THROW 'X I) NIL)))
4

[5]> (CATCH 'X (LOOP (THROW 'X 'LOOPED)))
LOOPED

[6]> I
OUTER

[7]> 
