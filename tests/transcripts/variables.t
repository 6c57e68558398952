# Variables, SETQ, EVAL and the stream names.
=== SETQ makes a global and changes it
--- input
(SETQ X 5) X (SETQ X '(A B)) X
--- output


[1]> 5

[2]> 5

[3]> (A B)

[4]> (A B)

[5]> 
=== SETQ needs a name and a value form
--- input
(SETQ 5 1) (SETQ) (SETQ X)
X
--- output


[1]> 
Error : setq: Variable expected
?..> 
Error : setq: Variable expected
?..> 
Error : setq: Variable expected
?..> 
Error : Undefined name X
?..> 
=== SETQ assigns only the first name
--- input
(SETQ A 1 B 2) A B
--- output


[1]> 1

[2]> 1

[3]> 
Error : Undefined name B
?..> 
=== a failing value form leaves the variable as it was
--- input
(SETQ X 1) (SETQ X Y) X
--- output


[1]> 1

[2]> 
Error : Undefined name Y
?..> 1

[3]> 
=== unbound names beginning STREAM are streams
--- input
STREAM7 STREAM STREA (SETQ STREAM7 3) STREAM7
--- output


[1]> STREAM7

[2]> STREAM

[3]> 
Error : Undefined name STREA
?..> 3

[4]> 3

[5]> 
=== names differ by case only when written with a bar
--- input
(SETQ x 1) (SETQ |x 2) X |x
--- output


[1]> 1

[2]> 2

[3]> 1

[4]> 2

[5]> 
=== EVAL evaluates the value of its argument
--- input
(EVAL ''A) (EVAL 5) (EVAL) (SETQ Y 'Z) (SETQ Z 9) (EVAL Y) (EVAL '(QUOTE Q))
--- output


[1]> A

[2]> 5

[3]> 
Error : EVAL needs a list as parameter
?..> Z

[4]> 9

[5]> 9

[6]> Q

[7]> 
