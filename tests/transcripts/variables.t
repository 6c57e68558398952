# Variables, SETQ, EVAL and the stream names.
=== SETQ makes a global and changes it
--- session


[1]> (SETQ X 5) X (SETQ X '(A B)) X
5

| [2]> 5

| [3]> (A B)

| [4]> (A B)

[5]> 
=== SETQ needs a name and a value form
--- session


[1]> (SETQ 5 1) (SETQ) (SETQ X)

Error : setq: Variable expected
?..> 
Error : setq: Variable expected
?..> 
Error : setq: Variable expected
?..> X

Error : Undefined name X
?..> 
=== SETQ assigns only the first name
--- session


[1]> (SETQ A 1 B 2) A B
1

| [2]> 1

[3]> 
Error : Undefined name B
?..> 
=== a failing value form leaves the variable as it was
--- session


[1]> (SETQ X 1) (SETQ X Y) X
1

[2]> 
Error : Undefined name Y
| ?..> 1

[3]> 
=== unbound names beginning STREAM are streams
--- session


[1]> STREAM7 STREAM STREA (SETQ STREAM7 3) STREAM7
STREAM7

| [2]> STREAM

[3]> 
Error : Undefined name STREA
| ?..> 3

| [4]> 3

[5]> 
=== names differ by case only when written with a bar
--- session


[1]> (SETQ x 1) (SETQ |x 2) X |x
1

| [2]> 2

| [3]> 1

| [4]> 2

[5]> 
=== EVAL evaluates the value of its argument
--- session


[1]> (EVAL ''A) (EVAL 5) (EVAL) (SETQ Y 'Z) (SETQ Z 9) (EVAL Y) (EVAL '(QUOTE Q))
A

| [2]> 5

[3]> 
Error : EVAL needs a list as parameter
| ?..> Z

| [4]> 9

| [5]> 9

| [6]> Q

[7]> 
