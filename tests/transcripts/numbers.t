# Arithmetic over FIXNUM, RATIO and FLOAT, and SQRT, SIN, COS, EXP and RANDOM.
=== the left fold, its promotions, 16-bit wrapping and ratio reduction, with its messages
--- input
(+ 1 2)
(- 10 1 2)
(/ 100 5 2)
(+ 1 1/2 0.5)
(/ 7 2)
(/ (- 0 7) 2)
(/ 7 2.0)
(/ 7 7/2)
(+ 32767 1)
(* 256 256)
(- 1/2 1/2)
(+ 1/3 1/6)
(* 2/3 3/2)
4/2
(/ 1/1 (- 0 1))
(+ 1)
(- 5)
(+ 1 "a")
(* 'X 2)
(/ 1 0)
(/ 1/2 0)
(/ 1.5 0)
(* 1/256 1/256)
(* 1.0E200 1.0E200)
--- output


[1]> 3

[2]> 7

[3]> 10

[4]>  2.000000000000000E+000

[5]> 3

[6]> -3

[7]>  3.500000000000000E+000

[8]> 2

[9]> -32768

[10]> 0

[11]> 0/4

[12]> 1/2

[13]> 1

[14]> 4/2

[15]> 1/-1

[16]> 
Error : Arythmetic function: At least two arguments Expected
?..> 
Error : Arythmetic function: At least two arguments Expected
?..> 
Error : Numeric type for + Expected
?..> 
Error : Numeric type for * Expected
?..> 
Error : Zero division
?..> 
Error : Zero division
?..> 
Error : Zero division
?..> 
Error : Zero division
?..> 
Error : Floating point overflow
?..> 
=== the float functions and RANDOM, with their messages
--- input
(SQRT 4)
(SQRT "4")
(SQRT (- 0 4))
(SQRT)
(SIN 0)
(COS 0)
(COS 'A)
(EXP 0)
(SETQ X 1)
(EXP X)
(EXP)
(EXP "1")
(EXP 1000)
(RANDOM 1)
(RANDOM 0)
(RANDOM 1.5)
(RANDOM)
--- output


[1]>  2.000000000000000E+000

[2]> 
Error : Function SQRT: Numeric operand Expected
?..> 
Error : Function SQRT: Non-negative operand Expected
?..> 
Error : Function SQRT: Parameters Expected
?..>  0.000000000000000E+000

[3]>  1.000000000000000E+000

[4]> 
Error : Function COS: Numeric operand Expected
?..>  1.000000000000000E+000

[5]> 1

[6]>  2.718281828459045E+000

[7]> 
Error : Function EXP: Parameters Expected
?..> 
Error : Function EXP: Numeric Type Expected
?..> 
Error : Floating point overflow
?..> 0

[8]> 0

[9]> 
Error : Function RANDOM: FIXNUM Expected
?..> 
Error : Function RANDOM: Parameters Expected
?..> 
=== RANDOM draws the same numbers at every start
--- input
(LIST (RANDOM 100) (RANDOM 100) (RANDOM 100) (RANDOM 100) (RANDOM 100))
(RANDOM (- 0 10))
--- output


[1]> (68 77 40 67 12)

[2]> -8

[3]> 
