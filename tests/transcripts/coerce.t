# COERCE between numbers, characters, strings and lists.
=== conversions of the matrix and every kind of type argument
--- session


[1]> (COERCE 65 'CHAR)
#\A

[2]> (COERCE #\A 'FIXNUM)
65

[3]> (COERCE 7/2 'FIXNUM)
3

[4]> (COERCE 2.9 'FIXNUM)
2

[5]> (COERCE 7/2 'FLOAT)
 3.500000000000000E+000

[6]> (COERCE 5 'RATIO)
5/1

[7]> (COERCE 0.5 'RATIO)

Error : Cannot coerce FLOAT into rational
?..> (COERCE "ab" 'LST)
(#\a #\b)

[8]> (COERCE "" 'LST)
()

[9]> (COERCE '(#\a #\b) 'STRING)
"ab"

[10]> (COERCE NIL 'STRING)
""

[11]> (COERCE "ab" 'STRING)

Error : List Expected
?..> (COERCE '(#\a 1 #\b 2) 'STRING)

Error : COERCE: Char Expected

Error : COERCE: Char Expected
?..> (COERCE #\A 'CHAR)

Error : Cannot coerce CHARinto char
?..> (COERCE 'A 'LST)

Error : IDcannot be coerced to list
?..> (COERCE 1 'LIST)

Error : Invalid type
?..> (COERCE 1 'SPEC)

Error : Function COERCE: invalid type
?..> (COERCE 1 "FIXNUM")

Error : Function COERCE: type identifier Expected
?..> (COERCE 1)

Error : Function COERCE: missing type parameter
?..> 
=== the type form is evaluated and conversions chain
--- session


[1]> (SETQ TY 'FLOAT)
FLOAT

[2]> (COERCE 1/4 TY)
 2.500000000000000E-001

[3]> (COERCE (COERCE "Lisp" 'LST) 'STRING)
"Lisp"

[4]> (CAR (COERCE "xyz" 'LST))
#\x

[5]> (COERCE (CAR (COERCE "A" 'LST)) 'FIXNUM)
65

[6]> (COERCE (+ 64 1) 'CHAR)
#\A

[7]> (COERCE 321 'CHAR)
#\A

[8]> (COERCE (- 0 1.9) 'FIXNUM)
-1

[9]> (COERCE (- 0 7/2) 'FIXNUM)
-3

[10]> (COERCE 4/2 'RATIO)
4/2

[11]> (COERCE 1 'FIXNUM (CAR 1))
1

[12]> (LIST (COERCE (COERCE 127 'CHAR) 'FIXNUM) (COERCE (COERCE 128 'CHAR) 'FIXNUM) (COERCE (COERCE 200 'CHAR) 'FIXNUM) (COERCE (COERCE 255 'CHAR) 'FIXNUM))
(127 128 200 255)

[13]> 
