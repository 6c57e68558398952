# COERCE between numbers, characters, strings and lists.
=== conversions of the matrix and every kind of type argument
--- input
(COERCE 65 'CHAR)
(COERCE #\A 'FIXNUM)
(COERCE 7/2 'FIXNUM)
(COERCE 2.9 'FIXNUM)
(COERCE 7/2 'FLOAT)
(COERCE 5 'RATIO)
(COERCE 0.5 'RATIO)
(COERCE "ab" 'LST)
(COERCE "" 'LST)
(COERCE '(#\a #\b) 'STRING)
(COERCE NIL 'STRING)
(COERCE "ab" 'STRING)
(COERCE '(#\a 1 #\b 2) 'STRING)
(COERCE #\A 'CHAR)
(COERCE 'A 'LST)
(COERCE 1 'LIST)
(COERCE 1 'SPEC)
(COERCE 1 "FIXNUM")
(COERCE 1)
--- output


[1]> #\A

[2]> 65

[3]> 3

[4]> 2

[5]>  3.500000000000000E+000

[6]> 5/1

[7]> 
Error : Cannot coerce FLOAT into rational
?..> (#\a #\b)

[8]> ()

[9]> "ab"

[10]> ""

[11]> 
Error : List Expected
?..> 
Error : COERCE: Char Expected

Error : COERCE: Char Expected
?..> 
Error : Cannot coerce CHARinto char
?..> 
Error : IDcannot be coerced to list
?..> 
Error : Invalid type
?..> 
Error : Function COERCE: invalid type
?..> 
Error : Function COERCE: type identifier Expected
?..> 
Error : Function COERCE: missing type parameter
?..> 
=== the type form is evaluated and conversions chain
--- input
(SETQ TY 'FLOAT)
(COERCE 1/4 TY)
(COERCE (COERCE "Lisp" 'LST) 'STRING)
(CAR (COERCE "xyz" 'LST))
(COERCE (CAR (COERCE "A" 'LST)) 'FIXNUM)
(COERCE (+ 64 1) 'CHAR)
(COERCE 321 'CHAR)
(COERCE (- 0 1.9) 'FIXNUM)
(COERCE (- 0 7/2) 'FIXNUM)
(COERCE 4/2 'RATIO)
(COERCE 1 'FIXNUM (CAR 1))
--- output


[1]> FLOAT

[2]>  2.500000000000000E-001

[3]> "Lisp"

[4]> #\x

[5]> 65

[6]> #\A

[7]> #\A

[8]> -1

[9]> -3

[10]> 4/2

[11]> 1

[12]> 
