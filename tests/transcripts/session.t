# The read-eval-print loop, the value history, the prompt and the error markers.
=== values are printed after the prompt, each followed by the next prompt
--- session


[1]> (QUOTE A)
A

[2]> '(A B) 'NIL NIL T
(A B)

| [3]> NIL

| [4]> ()

| [5]> T

[6]> 
=== the history starts empty and recalls the last three values
--- session


[1]> * ** ***


[2]> 

[3]> 

[4]> 1 2 3 ***
1

| [5]> 2

| [6]> 3

| [7]> 1

[8]> 4 5 6 **
4

| [9]> 5

| [10]> 6

| [11]> 5

[12]> 
=== several forms on one line: the star shifts the history too
--- session


[1]> 'A *
A

| [2]> A

[3]> 
=== a failing form leaves the prompt number and the history unchanged
--- session


[1]> 1
1

[2]> 2
2

[3]> 3
3

[4]> (QUOTE)

Error : Function QUOTE needs an operand
?..> 4
4

[5]> 
=== operators that leave the result unchanged repeat the previous value
--- session


[1]> 5 (HELP) (** 1 2) (RETURN 99) (LOAD-KEYB X)
5

| [2]> 5

| [3]> 5

| [4]> 5

| [5]> 5

[6]> 
=== HELP in a pipe writes nothing, evaluates no operand and repeats the previous value
--- session


[1]> (DEFUN SQ (X) (* X X))
SQ

[2]> 5
5

[3]> (HELP) (HELP CAR) (HELP 'CAR) (HELP "CA") (HELP SQ) (HELP NOSUCH) (HELP (PRINT 1))
5

| [4]> 5

| [5]> 5

| [6]> 5

| [7]> 5

| [8]> 5

| [9]> 5

[10]> 
=== TERPRI writes a line end and repeats the previous value
--- session


[1]> 7 (TERPRI)
7

[2]> 
7

[3]> 
=== QUIT ends the session without a value
--- session


[1]> (QUIT) 'NOT-SHOWN
=== BYE ends the session too
--- session


[1]> 'A (BYE)
A

[2]> 
=== evaluation errors
--- session


[1]> (QUOTE) (QUOTE A B) CAR (1 2) ("F" 1) ((QUOTE A))

Error : Function QUOTE needs an operand
?..> 
Error : Too many arguments for QUOTE
?..> 
Error : Illegal function call
?..> 
Error : Undefined function
?..> 
Error : Undefined function
?..> 
Error : Undefined function
?..> 
=== a comma outside a backquote
--- session


[1]> (COMMA A) (COMMA-AT A)

Error : No BACKQUOTE to match
?..> 
Error : No BACKQUOTE to match
?..> 
=== the shipped start-up library is loaded before the banner
--- workdir
--- session
tarvo.lib Loaded


[1]> (LENGTH '(A B C)) (REVERSE '(1 2 3)) (MAPCAR 'CAR '((1) (2)))
3

| [2]> (3 2 1)

| [3]> (1 2)

[4]> 
