# The read-eval-print loop, the value history, the prompt and the error markers.
=== values are printed after the prompt, each followed by the next prompt
--- input
(QUOTE A)
'(A B) 'NIL NIL T
--- output


[1]> A

[2]> (A B)

[3]> NIL

[4]> ()

[5]> T

[6]> 
=== the history starts empty and recalls the last three values
--- input
* ** ***
1 2 3 ***
4 5 6 **
--- output


[1]> 

[2]> 

[3]> 

[4]> 1

[5]> 2

[6]> 3

[7]> 1

[8]> 4

[9]> 5

[10]> 6

[11]> 5

[12]> 
=== several forms on one line: the star shifts the history too
--- input
'A *
--- output


[1]> A

[2]> A

[3]> 
=== a failing form leaves the prompt number and the history unchanged
--- input
1
2
3
(QUOTE)
4
--- output


[1]> 1

[2]> 2

[3]> 3

[4]> 
Error : Function QUOTE needs an operand
?..> 4

[5]> 
=== operators that leave the result unchanged repeat the previous value
--- input
5 (HELP) (** 1 2) (RETURN 99) (LOAD-KEYB X)
--- output


[1]> 5

[2]> 5

[3]> 5

[4]> 5

[5]> 5

[6]> 
=== TERPRI writes a line end and repeats the previous value
--- input
7 (TERPRI)
--- output


[1]> 7

[2]> 
7

[3]> 
=== QUIT ends the session without a value
--- input
(QUIT) 'NOT-SHOWN
--- output


[1]> 
=== BYE ends the session too
--- input
'A (BYE)
--- output


[1]> A

[2]> 
=== evaluation errors
--- input
(QUOTE) (QUOTE A B) CAR (1 2) ("F" 1) ((QUOTE A))
--- output


[1]> 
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
--- input
(COMMA A) (COMMA-AT A)
--- output


[1]> 
Error : No BACKQUOTE to match
?..> 
Error : No BACKQUOTE to match
?..> 
=== the shipped start-up library is loaded before the banner
--- workdir
--- input
(LENGTH '(A B C)) (REVERSE '(1 2 3)) (MAPCAR 'CAR '((1) (2)))
--- output
tarvo.lib Loaded


[1]> 3

[2]> (3 2 1)

[3]> (1 2)

[4]> 
