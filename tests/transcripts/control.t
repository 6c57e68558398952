# Conditionals and loops: IF, COND, LOOP, DOTIMES, DOLIST, DOLOOP, DO and DO*, and RETURN.
=== IF chooses by the truth rule and needs three arguments
--- input
(IF NIL 1 2)
(IF 0 1 2)
(IF "" 1 2)
(IF '() 1 2)
(IF 'NIL 1 2)
(IF (LET (X) X) 1 2)
(IF T 1)
(IF)
(IF T 1 2 (CAR 1))
--- output


[1]> 2

[2]> 1

[3]> 1

[4]> 2

[5]> 2

[6]> 1

[7]> 
Error : IF wants three parameters
?..> 
Error : IF wants three parameters
?..> 1

[8]> 
=== IF evaluates only the branch it takes and stops after a failing test
--- input
(IF T (PRINT 'YES) (PRINT 'NO))
(IF (CAR 1) (PRINT 'YES) (PRINT 'NO))
--- output


[1]> YES


[2]> 
Error : Parameter of CAR must be a list
?..> 
=== COND takes the first clause whose test holds
--- input
(COND ((= 1 2) 'A) (T 'B))
(COND (NIL 1) (NIL 2))
(COND (T 1 2) (T 3))
(COND ((PRINT 1) 'A) ((PRINT 2) 'B))
(COND (NIL 1) ((+ 1 2)))
--- output


[1]> B

[2]> NIL

[3]> 1

[4]> 1
A

[5]> 3

[6]> 
=== COND needs two clauses, each a list with a test
--- input
(COND (T 'A))
(COND)
(COND (NIL 1) 5)
(COND (NIL 1) () (T 2))
(COND (T 1) 5)
(COND ((CAR 1) 1) (T 2))
--- output


[1]> 
Error : Function COND: parameters Expected
?..> 
Error : Function COND: parameters Expected
?..> 
Error : Function COND: list Expected
?..> 
Error : Function COND: test in clause Expected
?..> 1

[2]> 
Error : Parameter of CAR must be a list
?..> 
=== LOOP runs until RETURN; its value is the last form completed
--- input
(SETQ I 0)
(LOOP (SETQ I (+ I 1)) (IF (> I 3) (RETURN) NIL))
(SETQ I 0)
(LOOP (SETQ I (+ I 1)) (IF (> I 3) (RETURN 99) NIL) (PRINT I))
--- output


[1]> 0

[2]> 4

[3]> 0

[4]> 1
2
3
4

[5]> 
=== LOOP ends at the first error and needs a body
--- input
(LOOP (CAR 1))
(LOOP)
--- output


[1]> 
Error : Parameter of CAR must be a list
?..> 
Error : Function LOOP: Body form Expected
?..> 
=== DOTIMES counts from 0, yields NIL and runs its body once for a count of 0 or less
--- input
(DOTIMES (I 3) (PRINT I))
(DOTIMES (I 0) (PRINT I))
(DOTIMES (I (- 0 5)) (PRINT I))
(DOTIMES (I 2) (PRINT I) (SETQ I 10) (PRINT I))
(DOTIMES (I (+ I 2)) (PRINT I))
--- output


[1]> 0
1
2
NIL

[2]> 0
NIL

[3]> 0
NIL

[4]> 0
10
1
10
NIL

[5]> 0
1
NIL

[6]> 
=== DOTIMES checks its variable and count
--- input
(DOTIMES 5 (PRINT 1))
(DOTIMES () (PRINT 1))
(DOTIMES (5 3) (PRINT 1))
(DOTIMES (I) (PRINT 1))
(DOTIMES (I 'A) (PRINT 1))
(DOTIMES (I 2.5) (PRINT 1))
I
--- output


[1]> 
Error : First parameter of DOTIMES must be a list
?..> 
Error : First parameter of DOTIMES cannot be NIL
?..> 
Error : Function DOTIMES: Variable identifier Expected
?..> 
Error : Function DOTIMES: Count form Expected
?..> 
Error : FIXNUM Expected
?..> 
Error : FIXNUM Expected
?..> 
Error : Undefined name I
?..> 
=== DOLIST walks a list; DOLOOP is the same form
--- input
(DOLIST (X '(A B)) (PRINT X))
(DOLIST (X NIL) (PRINT X))
(DOLOOP (X '(1 (2 3))) (PRINT X))
(DOLIST (X (PRINT X)) (PRINT 'BODY))
--- output


[1]> A
B
NIL

[2]> NIL

[3]> 1
(2 3)
NIL

[4]> ()

Error : LIST Expected
?..> 
=== DOLIST checks its variable and list
--- input
(DOLIST X (PRINT 1))
(DOLIST () (PRINT 1))
(DOLIST ("X" '(1)) (PRINT 1))
(DOLIST (X) (PRINT 1))
(DOLIST (X 5) (PRINT 1))
X
--- output


[1]> 
Error : First parameter of DOLIST must be a list
?..> 
Error : First parameter of DOLIST cannot be NIL
?..> 
Error : Function DOLIST: Variable identifier Expected
?..> 
Error : Function DOLIST: List form Expected
?..> 
Error : LIST Expected
?..> 
Error : Undefined name X
?..> 
=== RETURN ends only the innermost LOOP, DOTIMES or DOLIST and is cleared
--- input
(DOLIST (X '(1 2 3)) (PRINT X) (RETURN) (PRINT 'NO))
(DOTIMES (I 3) (DOTIMES (J 3) (RETURN)) (PRINT I))
(DOTIMES (I 5) (IF (= I 2) (RETURN) (PRINT I)))
(DEFUN STOP () (RETURN))
(DOLIST (X '(A B C)) (PRINT X) (STOP))
(DOTIMES (I 2) (PRINT I))
--- output


[1]> 1
NIL

[2]> 0
1
2
NIL

[3]> 0
1
NIL

[4]> STOP

[5]> A
NIL

[6]> 0
1
NIL

[7]> 
=== DO steps its variables one after the other and yields the result form
--- input
(DO ((I 0 (+ I 1))) ((= I 3) I) (PRINT I))
(DO* ((I 0 (+ I 1))) ((= I 3) I) (PRINT I))
(DO ((I 0 (+ I 1)) (J 0 I)) ((= I 3) (LIST I J)) NIL)
(DO* ((A 1 A) (B (+ A 1) B)) (T B) NIL)
(SETQ A 10)
(DO ((A 1 A) (B (+ A 1) B)) (T B) NIL)
A
--- output


[1]> 0
1
2
3

[2]> 0
1
2
3

[3]> (3 3)

[4]> 2

[5]> 10

[6]> 11

[7]> 10

[8]> 
=== DO checks its shape
--- input
(DO ((I 0 (+ I 1))) ((= I 3) I))
(DO 5 (T 1) 2)
(DO (5) (T 1) 2)
(DO ((I 0 (+ I 1)) 5) (T 1) 2)
(DO ((5 0)) (T 1) 2)
(DO* (()) (T 1) 2)
(DO ((I 0 (+ I 1))) 5 2)
(DO ((I 0 (+ I 1))) () 2)
--- output


[1]> 
Error : Function DO: Three parameters Expected
?..> 
Error : Function DO: LIST Expected
?..> 
Error : Function DO, Parameter list: list Expected
?..> 
Error : Function DO, Parameter list: list Expected
?..> 
Error : Ident expected in param list
?..> 
Error : Ident expected in param list
?..> 
Error : Function DO: Pair List (Terminal condition + returned value Expected
?..> 
Error : Function DO: Pair List (Terminal condition + returned value Expected
?..> 
=== DO without init, step or result form, and with no variables
--- input
(DO ((I) (J 0 (+ J 1))) ((= J 2) I) (PRINT J))
(DO ((I 5)) (T I) NIL)
(DO ((I 0 (+ I 1))) ((= I 2)) (PRINT I))
(SETQ K 0)
(DO () ((= K 2) 'DONE) (SETQ K (+ K 1)))
--- output


[1]> 0
1
()

[2]> 5

[3]> 0
1
NIL

[4]> 0

[5]> DONE

[6]> 
=== RETURN does not end DO and stays set for the next loop that looks
--- input
(DO ((I 0 (+ I 1))) ((= I 2) I) (RETURN) (PRINT I))
(DOTIMES (I 3) (PRINT I))
(DO ((I 0 (+ I 1))) ((= I 1) I) (RETURN))
(DOLIST (X '(A B)) (PRINT X))
(DO ((I 0 (+ I 1))) ((= I 1) I) (RETURN))
(SETQ N 0)
(LOOP (SETQ N (+ N 1)))
N
(DOTIMES (I 3) (DO ((J 0 (+ J 1))) ((= J 1) J) (RETURN)) (PRINT I))
--- output


[1]> 0
1
2

[2]> NIL

[3]> 1

[4]> A
B
NIL

[5]> 1

[6]> 0

[7]> 0

[8]> 0

[9]> NIL

[10]> 
=== a RETURN outside any loop stays set until a loop looks
--- input
(RETURN 5)
(DOTIMES (I 3) (PRINT I))
(DOTIMES (I 3) (PRINT I))
--- output


[1]> 

[2]> NIL

[3]> 0
1
2
NIL

[4]> 
=== DO stops at the first error; its bindings are removed
--- input
(DO ((I 0 (+ I 1))) ((= I 3) I) (CAR I))
I
(DO ((I 0 (CAR I))) ((= I 3) I) NIL)
(DO* ((I 0 (+ I 1)) (J (CAR 1) 0)) (T I) NIL)
I
(DO ((I 0 (+ I 1))) ((CAR I) I) NIL)
(DO ((&REST 0 1) (B 2)) (NIL B) NIL)
--- output


[1]> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name I
?..> 
Error : Parameter of CAR must be a list
?..> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name I
?..> 
Error : Parameter of CAR must be a list
?..> 
Error : Unknown identifier in DO increment list
?..> 
=== loops end during a THROW and remove their bindings
--- input
(SETQ I 'OUTER)
(CATCH 'X (DOTIMES (I 10) (IF (= I 3) (THROW 'X I) NIL)))
(CATCH 'X (DOLIST (I '(A B C)) (IF (EQ I 'B) (THROW 'X I) NIL)))
(CATCH 'X (DO ((I 0 (+ I 1))) (NIL I) (IF (= I 4) (THROW 'X I) NIL)))
(CATCH 'X (LOOP (THROW 'X 'LOOPED)))
I
--- output


[1]> OUTER

[2]> 3

[3]> B

[4]> 4

[5]> LOOPED

[6]> OUTER

[7]> 
