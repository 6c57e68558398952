# Arithmetic over FIXNUM, RATIO and FLOAT, and SQRT, SIN, COS, EXP and RANDOM.
=== the left fold, its promotions, 16-bit wrapping and ratio reduction, with its messages
--- session


[1]> (+ 1 2)
3

[2]> (- 10 1 2)
7

[3]> (/ 100 5 2)
10

[4]> (+ 1 1/2 0.5)
 2.000000000000000E+000

[5]> (/ 7 2)
3

[6]> (/ (- 0 7) 2)
-3

[7]> (/ 7 2.0)
 3.500000000000000E+000

[8]> (/ 7 7/2)
2

[9]> (+ 32767 1)
-32768

[10]> (* 256 256)
0

[11]> (- 1/2 1/2)
0/4

[12]> (+ 1/3 1/6)
1/2

[13]> (* 2/3 3/2)
1

[14]> 4/2
4/2

[15]> (/ 1/1 (- 0 1))
1/-1

[16]> (+ 1)

Error : Arythmetic function: At least two arguments Expected
?..> (- 5)

Error : Arythmetic function: At least two arguments Expected
?..> (+ 1 "a")

Error : Numeric type for + Expected
?..> (* 'X 2)

Error : Numeric type for * Expected
?..> (/ 1 0)

Error : Zero division
?..> (/ 1/2 0)

Error : Zero division
?..> (/ 1.5 0)

Error : Zero division
?..> (* 1/256 1/256)

Error : Zero division
?..> (* 1.0E200 1.0E200)

Error : Floating point overflow
?..> 
=== the float functions and RANDOM, with their messages
--- session


[1]> (SQRT 4)
 2.000000000000000E+000

[2]> (SQRT "4")

Error : Function SQRT: Numeric operand Expected
?..> (SQRT (- 0 4))

Error : Function SQRT: Non-negative operand Expected
?..> (SQRT)

Error : Function SQRT: Parameters Expected
?..> (SIN 0)
 0.000000000000000E+000

[3]> (COS 0)
 1.000000000000000E+000

[4]> (COS 'A)

Error : Function COS: Numeric operand Expected
?..> (EXP 0)
 1.000000000000000E+000

[5]> (SETQ X 1)
1

[6]> (EXP X)
 2.718281828459045E+000

[7]> (EXP)

Error : Function EXP: Parameters Expected
?..> (EXP "1")

Error : Function EXP: Numeric Type Expected
?..> (EXP 1000)

Error : Floating point overflow
?..> (RANDOM 1)
0

[8]> (RANDOM 0)
0

[9]> (RANDOM 1.5)

Error : Function RANDOM: FIXNUM Expected
?..> (RANDOM)

Error : Function RANDOM: Parameters Expected
?..> 
=== a float shows 16 significant digits, rounded half up at the 17th
--- session


[1]> (/ 1.0 6)
 1.666666666666667E-001

[2]> (/ 1.0 7)
 1.428571428571428E-001

[3]> 
=== RANDOM draws the same numbers at every start
--- session


[1]> (LIST (RANDOM 100) (RANDOM 100) (RANDOM 100) (RANDOM 100) (RANDOM 100))
(68 77 40 67 12)

[2]> (RANDOM (- 0 10))
-8

[3]> 
