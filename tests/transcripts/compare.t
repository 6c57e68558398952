# The numeric relations, EQ and the string relations.
=== numeric relations compare by value; EQ only symbols, operators and constants
--- session


[1]> (< 2 10)
T

[2]> (>= 2 2)
T

[3]> (/= 1 1.0)
NIL

[4]> (= 1/2 2/4)
T

[5]> (< 1/3 0.5)
T

[6]> (< 1 2 0)
T

[7]> (= 1)

Error : Two parameters required for binary relations
?..> (= 'A 1)

Error : Numeric type Expected
?..> (EQ 'A 1)
NIL

[8]> (EQ 'A 'A)
T

[9]> (EQ '+ '+)
T

[10]> (EQ 1 1)
NIL

[11]> (EQ "A" "A")
NIL

[12]> (EQ NIL NIL)
NIL

[13]> (EQ 'NIL 'NIL)
T

[14]> (EQ T T)
T

[15]> (EQ 'A)

Error : Two parameters required for binary relations
?..> 
=== string relations take two literal strings and compare them byte by byte
--- session


[1]> (STRING= "abc" "abc")
T

[2]> (STRING< "ab" "abc")
T

[3]> (STRING> "b" "abc")
T

[4]> (STRING/= "a" "a")
NIL

[5]> (STRING< "B" "a")
T

[6]> (STRING< "a")

Error : Function STRING=: Two parameters Expected
?..> (STRING= "a" "b" "c")

Error : Function STRING=: Two parameters Expected
?..> (SETQ X "a")
"a"

[7]> (STRING= X "a")

Error : Function STRING=: String parameters Expected
?..> 
