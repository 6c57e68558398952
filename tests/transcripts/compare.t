# The numeric relations, EQ and the string relations.
=== numeric relations compare by value; EQ only symbols, operators and constants
--- input
(< 2 10)
(>= 2 2)
(/= 1 1.0)
(= 1/2 2/4)
(< 1/3 0.5)
(< 1 2 0)
(= 1)
(= 'A 1)
(EQ 'A 1)
(EQ 'A 'A)
(EQ '+ '+)
(EQ 1 1)
(EQ "A" "A")
(EQ NIL NIL)
(EQ 'NIL 'NIL)
(EQ T T)
(EQ 'A)
--- output


[1]> T

[2]> T

[3]> NIL

[4]> T

[5]> T

[6]> T

[7]> 
Error : Two parameters required for binary relations
?..> 
Error : Numeric type Expected
?..> NIL

[8]> T

[9]> T

[10]> NIL

[11]> NIL

[12]> NIL

[13]> T

[14]> T

[15]> 
Error : Two parameters required for binary relations
?..> 
=== string relations take two literal strings and compare them byte by byte
--- input
(STRING= "abc" "abc")
(STRING< "ab" "abc")
(STRING> "b" "abc")
(STRING/= "a" "a")
(STRING< "B" "a")
(STRING< "a")
(STRING= "a" "b" "c")
(SETQ X "a")
(STRING= X "a")
--- output


[1]> T

[2]> T

[3]> T

[4]> NIL

[5]> T

[6]> 
Error : Function STRING=: Two parameters Expected
?..> 
Error : Function STRING=: Two parameters Expected
?..> "a"

[7]> 
Error : Function STRING=: String parameters Expected
?..> 
