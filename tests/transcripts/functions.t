# Functions and macros: DEFUN, DEFMACRO, LAMBDA, calls and the parameter binder.
=== a definition yields its name; a call binds the parameter and checks the count
--- session


[1]> (DEFUN SQ (X) (* X X))
SQ

[2]> (SQ 3)
9

[3]> (SQ)

Error : Too few params
?..> (SQ 1 2)

Error : Too many params
?..> (NOPE 1)

Error : Undefined function NOPE
?..> 
=== malformed definitions are refused and leave the old definition in place
--- session


[1]> (DEFUN F () (LIST 1))
F

[2]> (DEFUN F (X) X)

Error : Third parameter of DEFUN must be a list
?..> (DEFUN F NIL (+ 1 1))

Error : Second parameter of DEFUN must be parameter list
?..> (DEFUN 5 () (LIST 1))

Error : First parameter of DEFUN must be the function identifier
?..> (DEFUN T () (LIST 1))

Error : First parameter of DEFUN must be the function identifier
?..> (DEFUN CAR () (LIST 1))

Error : First parameter of DEFUN must be the function identifier
?..> (DEFUN F (X))

Error : DEFUN needs three parameters
?..> (DEFUN F)

Error : DEFUN needs three parameters
?..> (F)
(1)

[3]> (DEFUN F () (+ 1 1))
F

[4]> (F)
2

[5]> 
=== the body is one form; anything after it is ignored
--- session


[1]> (DEFUN F (X) (PRINT X) (PRINT 2))
F

[2]> (F 7)
7


[3]> 
=== a redefinition replaces parameters and body, and may turn a function into a macro and back
--- session


[1]> (DEFUN M (X) (LIST X X))
M

[2]> (M 1)
(1 1)

[3]> (DEFMACRO M (X) (LIST 'CAR X))
M

[4]> (M '(5 6))
5

[5]> (DEFUN M (A B) (+ A B))
M

[6]> (M 2 3)
5

[7]> 
=== a macro binds its argument forms unevaluated and evaluates its expansion
--- session


[1]> (DEFMACRO FIRST (X) (LIST (QUOTE CAR) X))
FIRST

[2]> (FIRST (QUOTE (1 2)))
1

[3]> (SETQ X 100)
100

[4]> (DEFMACRO SEEX (X) (LIST 'LIST 'X))
SEEX

[5]> (SEEX (+ 1 2))
((+ 1 2))

[6]> X
100

[7]> 
=== a macro is expanded again at every call
--- session


[1]> (SETQ N 0)
0

[2]> (DEFMACRO TICK () (LIST 'QUOTE (SETQ N (+ N 1))))
TICK

[3]> (TICK)
1

[4]> (TICK)
2

[5]> N
2

[6]> 
=== optional parameters
--- session


[1]> (DEFUN F (A &OPTIONAL B) (LIST A B))
F

[2]> (F 1 2)
(1 2)

[3]> (F 1)
(1 ())

[4]> (F)

Error : Too few params
?..> (F 1 2 3)

Error : Too many params
?..> (DEFUN H (A &OPTIONAL B C) (LIST A B))
H

[5]> (H 1)
(1 ())

[6]> (H 1 2)

Error : Too few params
?..> (H 1 2 3)
(1 2)

[7]> (DEFUN H2 (A &OPTIONAL B C) (LIST C))
H2

[8]> (H2 1)

Error : Undefined name C
?..> 
=== rest parameters, for functions and for macros
--- session


[1]> (DEFUN G (A &REST R) (LIST A R))
G

[2]> (G 1 2 3)
(1 (2 3))

[3]> (G 1)
(1 ())

[4]> (G 1 (+ 1 1) (+ 1 2))
(1 (2 3))

[5]> (DEFMACRO Q (&REST R) (LIST 'QUOTE R))
Q

[6]> (Q (+ 1 2) X)
((+ 1 2) X)

[7]> 
=== faulty parameter lists report when a call reaches the fault
--- session


[1]> (DEFUN P (A 5) (LIST A))
P

[2]> (P 1 2)

Error : Ident expected in param list
?..> (P 1)

Error : Too few params
?..> (DEFUN P (A T) (LIST A))
P

[3]> (P 1 2)

Error : Ident expected in param list
?..> (DEFUN P (A &REST) (LIST A))
P

[4]> (P 1 2)

Error : Identifier Expected
?..> (P 1)
(1)

[5]> (DEFUN P (A &REST B C) (LIST A))
P

[6]> (P 1 2)

Error : Too many params
?..> (DEFUN P (A &REST 7) (LIST A))
P

[7]> (P 1 2)

Error : Ident expected in param list
?..> (DEFUN P (A &OPTIONAL) (LIST A))
P

[8]> (P 1 2)

Error : Too many params
?..> (P 1)
(1)

[9]> (DEFUN P (A &OPTIONAL &REST R) (LIST A R))
P

[10]> (P 1)
(1 ())

[11]> 
=== argument forms see only the caller's bindings; the later of two equal names wins
--- session


[1]> (SETQ X 1)
1

[2]> (DEFUN G (X Y) (LIST X Y))
G

[3]> (G 5 X)
(5 1)

[4]> (DEFUN K (X X) (+ X 0))
K

[5]> (K 1 2)
2

[6]> X
1

[7]> 
=== dynamic scope: a called function sees and assigns its caller's bindings
--- session


[1]> (SETQ X 1)
1

[2]> (DEFUN F () (+ X 0))
F

[3]> (DEFUN G (X) (F))
G

[4]> (G 2)
2

[5]> (F)
1

[6]> (DEFUN S () (SETQ X 5))
S

[7]> (DEFUN G2 (X) (LIST (S) X))
G2

[8]> (G2 2)
(5 5)

[9]> X
1

[10]> (DEFUN NEWG () (SETQ FRESH 9))
NEWG

[11]> (NEWG)
9

[12]> FRESH
9

[13]> 
=== a call's bindings are removed after an error in the body or in an argument
--- session


[1]> (SETQ X 1)
1

[2]> (DEFUN E (X) (CAR X))
E

[3]> (E 5)

Error : Parameter of CAR must be a list
?..> X
1

[4]> (DEFUN E2 (Z) (LIST Z))
E2

[5]> (E2 (CAR 1))

Error : Parameter of CAR must be a list
?..> Z

Error : Undefined name Z
?..> (DEFUN TWO (A B) (LIST A))
TWO

[6]> (TWO (CAR 1))

Error : Parameter of CAR must be a list

Error : Too few params
?..> A

Error : Undefined name A
?..> 
=== a call's bindings are removed when a THROW passes through it
--- session


[1]> (SETQ X 1)
1

[2]> (DEFUN TH (X) (THROW 'OUT X))
TH

[3]> (CATCH 'OUT (TH 2))
2

[4]> X
1

[5]> (DEFUN TH2 (A B) (LIST A B))
TH2

[6]> (CATCH 'OUT (TH2 (THROW 'OUT 3) (CAR 1)))
3

[7]> A

Error : Undefined name A
?..> 
=== LAMBDA defines the one anonymous function
--- session


[1]> (LAMBDA (X) (* X X))
ANONYM:

[2]> (SETQ F (LAMBDA (X) (* X X)))
ANONYM:

[3]> (EVAL (LIST F 3))
9

[4]> (LAMBDA (X) (+ X 1))
ANONYM:

[5]> (EVAL (LIST F 3))
4

[6]> ((LAMBDA (X) X) 1)

Error : Undefined function
?..> (LAMBDA (X))

Error : DEFUN needs three parameters
?..> (LAMBDA 5 (X))

Error : Second parameter of DEFUN must be parameter list
?..> 
=== a body redefining its own function finishes; a redefinition in an argument takes effect for the body
--- session


[1]> (DEFUN SELF () (LIST (DEFUN SELF () (LIST 2)) 1))
SELF

[2]> (SELF)
(SELF 1)

[3]> (SELF)
(2)

[4]> (DEFUN RD (A) (LIST A 'OLD))
RD

[5]> (RD (DEFUN RD (A) (LIST A 'NEW)))
(RD NEW)

[6]> (RD 4)
(4 NEW)

[7]> 
=== deep recursion runs to the end; a runaway one stops with an error and the session goes on
--- session


[1]> (SETQ L NIL)
()

[2]> (DOTIMES (I 100) (DOTIMES (J 1000) (SETQ L (CONS J L))))
NIL

[3]> (DEFUN WALK (L) (IF L (WALK (CDR L)) 'DONE))
WALK

[4]> (WALK L)
DONE

[5]> (SETQ X 7)
7

[6]> (DEFUN R (X) (R X))
R

[7]> (R 1)

Error : Stack overflow
?..> X
7

[8]> (WALK L)
DONE

[9]> 
