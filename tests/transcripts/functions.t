# Functions and macros: DEFUN, DEFMACRO, LAMBDA, calls and the parameter binder.
=== a definition yields its name; a call binds the parameter and checks the count
--- input
(DEFUN SQ (X) (* X X))
(SQ 3)
(SQ)
(SQ 1 2)
(NOPE 1)
--- output


[1]> SQ

[2]> 9

[3]> 
Error : Too few params
?..> 
Error : Too many params
?..> 
Error : Undefined function NOPE
?..> 
=== malformed definitions are refused and leave the old definition in place
--- input
(DEFUN F () (LIST 1))
(DEFUN F (X) X)
(DEFUN F NIL (+ 1 1))
(DEFUN 5 () (LIST 1))
(DEFUN T () (LIST 1))
(DEFUN CAR () (LIST 1))
(DEFUN F (X))
(DEFUN F)
(F)
(DEFUN F () (+ 1 1))
(F)
--- output


[1]> F

[2]> 
Error : Third parameter of DEFUN must be a list
?..> 
Error : Second parameter of DEFUN must be parameter list
?..> 
Error : First parameter of DEFUN must be the function identifier
?..> 
Error : First parameter of DEFUN must be the function identifier
?..> 
Error : First parameter of DEFUN must be the function identifier
?..> 
Error : DEFUN needs three parameters
?..> 
Error : DEFUN needs three parameters
?..> (1)

[3]> F

[4]> 2

[5]> 
=== the body is one form; anything after it is ignored
--- input
(DEFUN F (X) (PRINT X) (PRINT 2))
(F 7)
--- output


[1]> F

[2]> 7


[3]> 
=== a redefinition replaces parameters and body, and may turn a function into a macro and back
--- input
(DEFUN M (X) (LIST X X))
(M 1)
(DEFMACRO M (X) (LIST 'CAR X))
(M '(5 6))
(DEFUN M (A B) (+ A B))
(M 2 3)
--- output


[1]> M

[2]> (1 1)

[3]> M

[4]> 5

[5]> M

[6]> 5

[7]> 
=== a macro binds its argument forms unevaluated and evaluates its expansion
--- input
(DEFMACRO FIRST (X) (LIST (QUOTE CAR) X))
(FIRST (QUOTE (1 2)))
(SETQ X 100)
(DEFMACRO SEEX (X) (LIST 'LIST 'X))
(SEEX (+ 1 2))
X
--- output


[1]> FIRST

[2]> 1

[3]> 100

[4]> SEEX

[5]> ((+ 1 2))

[6]> 100

[7]> 
=== a macro is expanded again at every call
--- input
(SETQ N 0)
(DEFMACRO TICK () (LIST 'QUOTE (SETQ N (+ N 1))))
(TICK)
(TICK)
N
--- output


[1]> 0

[2]> TICK

[3]> 1

[4]> 2

[5]> 2

[6]> 
=== optional parameters
--- input
(DEFUN F (A &OPTIONAL B) (LIST A B))
(F 1 2)
(F 1)
(F)
(F 1 2 3)
(DEFUN H (A &OPTIONAL B C) (LIST A B))
(H 1)
(H 1 2)
(H 1 2 3)
(DEFUN H2 (A &OPTIONAL B C) (LIST C))
(H2 1)
--- output


[1]> F

[2]> (1 2)

[3]> (1 ())

[4]> 
Error : Too few params
?..> 
Error : Too many params
?..> H

[5]> (1 ())

[6]> 
Error : Too few params
?..> (1 2)

[7]> H2

[8]> 
Error : Undefined name C
?..> 
=== rest parameters, for functions and for macros
--- input
(DEFUN G (A &REST R) (LIST A R))
(G 1 2 3)
(G 1)
(G 1 (+ 1 1) (+ 1 2))
(DEFMACRO Q (&REST R) (LIST 'QUOTE R))
(Q (+ 1 2) X)
--- output


[1]> G

[2]> (1 (2 3))

[3]> (1 ())

[4]> (1 (2 3))

[5]> Q

[6]> ((+ 1 2) X)

[7]> 
=== faulty parameter lists report when a call reaches the fault
--- input
(DEFUN P (A 5) (LIST A))
(P 1 2)
(P 1)
(DEFUN P (A T) (LIST A))
(P 1 2)
(DEFUN P (A &REST) (LIST A))
(P 1 2)
(P 1)
(DEFUN P (A &REST B C) (LIST A))
(P 1 2)
(DEFUN P (A &REST 7) (LIST A))
(P 1 2)
(DEFUN P (A &OPTIONAL) (LIST A))
(P 1 2)
(P 1)
(DEFUN P (A &OPTIONAL &REST R) (LIST A R))
(P 1)
--- output


[1]> P

[2]> 
Error : Ident expected in param list
?..> 
Error : Too few params
?..> P

[3]> 
Error : Ident expected in param list
?..> P

[4]> 
Error : Identifier Expected
?..> (1)

[5]> P

[6]> 
Error : Too many params
?..> P

[7]> 
Error : Ident expected in param list
?..> P

[8]> 
Error : Too many params
?..> (1)

[9]> P

[10]> (1 ())

[11]> 
=== argument forms see only the caller's bindings; the later of two equal names wins
--- input
(SETQ X 1)
(DEFUN G (X Y) (LIST X Y))
(G 5 X)
(DEFUN K (X X) (+ X 0))
(K 1 2)
X
--- output


[1]> 1

[2]> G

[3]> (5 1)

[4]> K

[5]> 2

[6]> 1

[7]> 
=== dynamic scope: a called function sees and assigns its caller's bindings
--- input
(SETQ X 1)
(DEFUN F () (+ X 0))
(DEFUN G (X) (F))
(G 2)
(F)
(DEFUN S () (SETQ X 5))
(DEFUN G2 (X) (LIST (S) X))
(G2 2)
X
(DEFUN NEWG () (SETQ FRESH 9))
(NEWG)
FRESH
--- output


[1]> 1

[2]> F

[3]> G

[4]> 2

[5]> 1

[6]> S

[7]> G2

[8]> (5 5)

[9]> 1

[10]> NEWG

[11]> 9

[12]> 9

[13]> 
=== a call's bindings are removed after an error in the body or in an argument
--- input
(SETQ X 1)
(DEFUN E (X) (CAR X))
(E 5)
X
(DEFUN E2 (Z) (LIST Z))
(E2 (CAR 1))
Z
(DEFUN TWO (A B) (LIST A))
(TWO (CAR 1))
A
--- output


[1]> 1

[2]> E

[3]> 
Error : Parameter of CAR must be a list
?..> 1

[4]> E2

[5]> 
Error : Parameter of CAR must be a list
?..> 
Error : Undefined name Z
?..> TWO

[6]> 
Error : Parameter of CAR must be a list

Error : Too few params
?..> 
Error : Undefined name A
?..> 
=== a call's bindings are removed when a THROW passes through it
--- input
(SETQ X 1)
(DEFUN TH (X) (THROW 'OUT X))
(CATCH 'OUT (TH 2))
X
(DEFUN TH2 (A B) (LIST A B))
(CATCH 'OUT (TH2 (THROW 'OUT 3) (CAR 1)))
A
--- output


[1]> 1

[2]> TH

[3]> 2

[4]> 1

[5]> TH2

[6]> 3

[7]> 
Error : Undefined name A
?..> 
=== LAMBDA defines the one anonymous function
--- input
(LAMBDA (X) (* X X))
(SETQ F (LAMBDA (X) (* X X)))
(EVAL (LIST F 3))
(LAMBDA (X) (+ X 1))
(EVAL (LIST F 3))
((LAMBDA (X) X) 1)
(LAMBDA (X))
(LAMBDA 5 (X))
--- output


[1]> ANONYM:

[2]> ANONYM:

[3]> 9

[4]> ANONYM:

[5]> 4

[6]> 
Error : Undefined function
?..> 
Error : DEFUN needs three parameters
?..> 
Error : Second parameter of DEFUN must be parameter list
?..> 
=== a body redefining its own function finishes; a redefinition in an argument takes effect for the body
--- input
(DEFUN SELF () (LIST (DEFUN SELF () (LIST 2)) 1))
(SELF)
(SELF)
(DEFUN RD (A) (LIST A 'OLD))
(RD (DEFUN RD (A) (LIST A 'NEW)))
(RD 4)
--- output


[1]> SELF

[2]> (SELF 1)

[3]> (2)

[4]> RD

[5]> (RD NEW)

[6]> (4 NEW)

[7]> 
=== deep recursion runs to the end; a runaway one stops with an error and the session goes on
--- input
(SETQ L NIL)
(DOTIMES (I 100) (DOTIMES (J 1000) (SETQ L (CONS J L))))
(DEFUN WALK (L) (IF L (WALK (CDR L)) 'DONE))
(WALK L)
(SETQ X 7)
(DEFUN R (X) (R X))
(R 1)
X
(WALK L)
--- output


[1]> ()

[2]> NIL

[3]> WALK

[4]> DONE

[5]> 7

[6]> R

[7]> 
Error : Stack overflow
?..> 7

[8]> DONE

[9]> 
