# The reader: names, numbers, strings, characters, lists, quote prefixes and comments.
=== keywords fold to upper case; a bar keeps case and is no keyword
--- session


[1]> car Car |CAR ****

Error : Illegal function call
?..> 
Error : Illegal function call
?..> 
Error : Undefined name |CAR
?..> 
Error : Undefined name ****
?..> 
=== an atom ends where it cannot go on
--- session


[1]> 12ABC
12

[2]> 
Error : Undefined name ABC
?..> 1.5e3
 1.500000000000000E+000

[3]> 
Error : Undefined name E3
?..> 1.5E3 15E2
 1.500000000000000E+003

| [4]> 15

[5]> 
Error : Undefined name E2
?..> 
=== float literals read as the nearest double
--- session


[1]> 7. 2.5E 2.5E+2 1.0E-2 1.0E300 1.99999 70000.5
 7.000000000000000E+000

| [2]>  2.500000000000000E+000

| [3]>  2.500000000000000E+002

| [4]>  1.000000000000000E-002

| [5]>  1.000000000000000E+300

| [6]>  1.999990000000000E+000

| [7]>  7.000050000000000E+004

[8]> 
=== a float literal beyond the double range is an error
--- session


[1]> 1.0E999

Error : Floating point number out of range
 ? > 'A
A

[2]> 
=== integers wrap to 16 bits and ratios stay as written
--- session


[1]> 40000 65536 32767 4/2 -1/2
-25536

| [2]> 0

| [3]> 32767

| [4]> 4/2

[5]> 
Error : Undefined name -1/2
?..> 
=== a zero denominator is an error and skips one character
--- session


[1]> 3/

Error : Zero division
 ? > 3/0

Error : Zero division
 ? > 'A
A

[2]> 
=== signs are letters: -5 and .5 are names
--- session


[1]> -5

Error : Undefined name -5
?..> .5

Error : Undefined name .5
?..> +5

Error : Undefined name +5
?..> 
=== T and NIL
--- session


[1]> nil Nil NIL |nil 'NIL T
()

| [2]> ()

| [3]> ()

[4]> 
Error : Undefined name |nil
| ?..> NIL

| [5]> T

[6]> 
=== strings hold every character but the double quote
--- session


[1]> "a;b" "" "two
"a;b"

| [2]> ""

[3]> lines"
"two
lines"

[4]> 
=== a character literal takes exactly one character
--- session


[1]> #\( #\space #\a #\A
#\(

| [2]> #\s

[3]> 
Error : Undefined name PACE
| ?..> #\a

| [4]> #\A

[5]> 
=== a missing backslash is reported and the form discarded
--- session


[1]> #X 'A

Error :  "\" Expected
|  ? > A

[2]> 
=== lists: no dotted pairs, nesting, empty lists over lines
--- session


[1]> '(A . B) '(A (B C) D) '( ) '(
(A . B)

| [2]> (A (B C) D)

| [3]> ()

[4]> <<
<<)
()

[5]> 
=== quote prefixes expand to lists
--- session


[1]> ''X '`(A ,B ,@C) ' X
(QUOTE X)

| [2]> (BACKQUOTE (A (COMMA B) (COMMA-AT C)))

| [3]> X

[4]> 
=== a quote before an at sign is an error
--- session


[1]> '@X

Error : "," only in ",@"
 ? > 
Error : Undefined name X
?..> 
=== comments between forms and inside lists
--- session


[1]> '(A ; note
<<B)
(A B)

[2]> '(A ; note
<<)
<<)
(A )

[3]> ; a comment line
<<'C
C

[4]> 
=== a Tab is a blank, at the keyboard and in an indented file
--- file-escaped tabs.lsp
(SETQ A\x09(+ 1\r\n
\x09\x092))\r\n
--- session-escaped


[1]> (+\x091 2)
3

[2]> (LOAD 'TABS.LSP)
TABS.LSP Loaded
T

[3]> A
3

[4]> 
=== a piped line longer than 254 characters is read whole; the next line is read on its own
--- session


[1]> (+ 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 )
160

[2]> (+ 1 2)
3

[3]> 
=== the end of input inside a list is an error
--- session


[1]> '(A (B

Error :  ")" Expected

Error :  ")" Expected
 ? > 
=== the end of input inside a string is an error
--- session


[1]> "abc

Error :  """ Expected
 ? > 
=== a last line without its line end still ends with one
--- session


[1]> 'A ; a comment without its line end
A

[2]> 
--- no-last-line-end
