# CAR, CDR, CONS and LIST; TYPE-OF, SYMBOL-NAME, MAKE-SYMBOL and BOUNDP.
=== list operators share structure and report their messages
--- input
(CAR NIL)
(CDR NIL)
(CDR '(1))
(CAR '((1 2) 3))
(CONS 1 NIL)
(CONS '(1) '(2))
(CONS 1 2)
(CONS 1)
(CAR 'A)
(CDR)
(LIST 1 (+ 1 1) 'A)
(LIST)
(SETQ A '(2 3))
(SETQ B (CONS 1 A))
(CONS 0 (CDR B))
A
B
--- output


[1]> ()

[2]> ()

[3]> ()

[4]> (1 2)

[5]> (1)

[6]> ((1) 2)

[7]> 
Error : Second parameter of CONS must be list
?..> 
Error : CONS needs two parameters
?..> 
Error : Parameter of CAR must be a list
?..> 
Error : CDR needs a parameter
?..> (1 2 A)

[8]> ()

[9]> (2 3)

[10]> (1 2 3)

[11]> (0 2 3)

[12]> (2 3)

[13]> (1 2 3)

[14]> 
=== type names, symbol names and bindings
--- input
(TYPE-OF 1/2)
(TYPE-OF "x")
(TYPE-OF NIL)
(TYPE-OF 'NIL)
(TYPE-OF '+)
(TYPE-OF #\a)
(TYPE-OF STREAM01)
(TYPE-OF)
(SYMBOL-NAME 'ABC)
(SYMBOL-NAME 'T)
(MAKE-SYMBOL "a b")
(EQ (MAKE-SYMBOL "abc") 'ABC)
(MAKE-SYMBOL 'A)
(MAKE-SYMBOL)
(BOUNDP 'X)
(SETQ X 1)
(BOUNDP 'X)
(BOUNDP 1)
--- output


[1]> RATIONAL

[2]> STRING

[3]> LST

[4]> ATOM

[5]> FUNCTION

[6]> CHAR

[7]> STREAM

[8]> 
Error : Function TYPE-OF: Parameters Expected
?..> "ABC"

[9]> 
Error : Function SYMBOL-NAME: identifier Expected
?..> A-B

[10]> T

[11]> 
Error : Function SYMBOL-NAME: string Expected
?..> 
Error : Function SYMBOL-NAME: parameter Expected
?..> NIL

[12]> 1

[13]> T

[14]> 
Error : Function BOUNDP: Identifier Expected
?..> 
