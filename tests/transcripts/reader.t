# The reader: names, numbers, strings, characters, lists, quote prefixes and comments.
=== keywords fold to upper case; a bar keeps case and is no keyword
--- input
car Car |CAR ****
--- output


[1]> 
Error : Illegal function call
?..> 
Error : Illegal function call
?..> 
Error : Undefined name |CAR
?..> 
Error : Undefined name ****
?..> 
=== an atom ends where it cannot go on
--- input
12ABC
1.5e3
1.5E3 15E2
--- output


[1]> 12

[2]> 
Error : Undefined name ABC
?..>  1.500000000000000E+000

[3]> 
Error : Undefined name E3
?..>  1.500000000000000E+003

[4]> 15

[5]> 
Error : Undefined name E2
?..> 
=== float literals read as the nearest double
--- input
7. 2.5E 2.5E+2 1.0E-2 1.0E300 1.99999 70000.5
--- output


[1]>  7.000000000000000E+000

[2]>  2.500000000000000E+000

[3]>  2.500000000000000E+002

[4]>  1.000000000000000E-002

[5]>  1.000000000000000E+300

[6]>  1.999990000000000E+000

[7]>  7.000050000000000E+004

[8]> 
=== a float literal beyond the double range is an error
--- input
1.0E999
'A
--- output


[1]> 
Error : Floating point number out of range
 ? > A

[2]> 
=== integers wrap to 16 bits and ratios stay as written
--- input
40000 65536 32767 4/2 -1/2
--- output


[1]> -25536

[2]> 0

[3]> 32767

[4]> 4/2

[5]> 
Error : Undefined name -1/2
?..> 
=== a zero denominator is an error and skips one character
--- input
3/
3/0
'A
--- output


[1]> 
Error : Zero division
 ? > 
Error : Zero division
 ? > A

[2]> 
=== signs are letters: -5 and .5 are names
--- input
-5
.5
+5
--- output


[1]> 
Error : Undefined name -5
?..> 
Error : Undefined name .5
?..> 
Error : Undefined name +5
?..> 
=== T and NIL
--- input
nil Nil NIL |nil 'NIL T
--- output


[1]> ()

[2]> ()

[3]> ()

[4]> 
Error : Undefined name |nil
?..> NIL

[5]> T

[6]> 
=== strings hold every character but the double quote
--- input
"a;b" "" "two
lines"
--- output


[1]> "a;b"

[2]> ""

[3]> "two
lines"

[4]> 
=== a character literal takes exactly one character
--- input
#\( #\space #\a #\A
--- output


[1]> #\(

[2]> #\s

[3]> 
Error : Undefined name PACE
?..> #\a

[4]> #\A

[5]> 
=== a missing backslash is reported and the form discarded
--- input
#X 'A
--- output


[1]> 
Error :  "\" Expected
 ? > A

[2]> 
=== lists: no dotted pairs, nesting, empty lists over lines
--- input
'(A . B) '(A (B C) D) '( ) '(

)
--- output


[1]> (A . B)

[2]> (A (B C) D)

[3]> ()

[4]> ()

[5]> 
=== quote prefixes expand to lists
--- input
''X '`(A ,B ,@C) ' X
--- output


[1]> (QUOTE X)

[2]> (BACKQUOTE (A (COMMA B) (COMMA-AT C)))

[3]> X

[4]> 
=== a quote before an at sign is an error
--- input
'@X
--- output


[1]> 
Error : "," only in ",@"
 ? > 
Error : Undefined name X
?..> 
=== comments between forms and inside lists
--- input
'(A ; note
B)
'(A ; note
)
)
; a comment line
'C
--- output


[1]> (A B)

[2]> (A )

[3]> C

[4]> 
=== a piped line longer than 254 characters is read whole; the next line is read on its own
--- input
(+ 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 )
(+ 1 2)
--- output


[1]> 160

[2]> 3

[3]> 
=== the end of input inside a list is an error
--- input
'(A (B
--- output


[1]> 
Error :  ")" Expected

Error :  ")" Expected
 ? > 
=== the end of input inside a string is an error
--- input
"abc
--- output


[1]> 
Error :  """ Expected
 ? > 
=== a last line without its line end still ends with one
--- input-escaped
'A ; a comment without its line end
--- output


[1]> A

[2]> 
