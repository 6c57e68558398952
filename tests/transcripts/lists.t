# CAR, CDR, CONS and LIST; TYPE-OF, SYMBOL-NAME, MAKE-SYMBOL and BOUNDP.
=== list operators share structure and report their messages
--- session


[1]> (CAR NIL)
()

[2]> (CDR NIL)
()

[3]> (CDR '(1))
()

[4]> (CAR '((1 2) 3))
(1 2)

[5]> (CONS 1 NIL)
(1)

[6]> (CONS '(1) '(2))
((1) 2)

[7]> (CONS 1 2)

Error : Second parameter of CONS must be list
?..> (CONS 1)

Error : CONS needs two parameters
?..> (CAR 'A)

Error : Parameter of CAR must be a list
?..> (CDR)

Error : CDR needs a parameter
?..> (LIST 1 (+ 1 1) 'A)
(1 2 A)

[8]> (LIST)
()

[9]> (SETQ A '(2 3))
(2 3)

[10]> (SETQ B (CONS 1 A))
(1 2 3)

[11]> (CONS 0 (CDR B))
(0 2 3)

[12]> A
(2 3)

[13]> B
(1 2 3)

[14]> 
=== type names, symbol names and bindings
--- session


[1]> (TYPE-OF 1/2)
RATIONAL

[2]> (TYPE-OF "x")
STRING

[3]> (TYPE-OF NIL)
LST

[4]> (TYPE-OF 'NIL)
ATOM

[5]> (TYPE-OF '+)
FUNCTION

[6]> (TYPE-OF #\a)
CHAR

[7]> (TYPE-OF STREAM01)
STREAM

[8]> (TYPE-OF)

Error : Function TYPE-OF: Parameters Expected
?..> (SYMBOL-NAME 'ABC)
"ABC"

[9]> (SYMBOL-NAME 'T)

Error : Function SYMBOL-NAME: identifier Expected
?..> (MAKE-SYMBOL "a b")
A-B

[10]> (EQ (MAKE-SYMBOL "abc") 'ABC)
T

[11]> (MAKE-SYMBOL 'A)

Error : Function SYMBOL-NAME: string Expected
?..> (MAKE-SYMBOL)

Error : Function SYMBOL-NAME: parameter Expected
?..> (BOUNDP 'X)
NIL

[12]> (SETQ X 1)
1

[13]> (BOUNDP 'X)
T

[14]> (BOUNDP 1)

Error : Function BOUNDP: Identifier Expected
?..> 
=== TYPE-OF of variables and of computed values
--- session


[1]> (SETQ X '(A 2))
(A 2)

[2]> (TYPE-OF X)
LST

[3]> (TYPE-OF (CAR X))
ATOM

[4]> (TYPE-OF (CAR (CDR X)))
FIXNUM

[5]> (TYPE-OF NO-SUCH-NAME)

Error : Undefined name NO-SUCH-NAME
?..> (EQ (TYPE-OF (CDR X)) 'LST)
T

[6]> (TYPE-OF X Y)
LST

[7]> 
