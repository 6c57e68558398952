# Backquote templates: commas substitute variables inside their form and call nothing.
=== templates without commas are rebuilt as they stand
--- session


[1]> (BACKQUOTE A)
A

[2]> (BACKQUOTE (A B))
(A B)

[3]> (BACKQUOTE 5)
5

[4]> (BACKQUOTE "S")
"S"

[5]> (BACKQUOTE ())
()

[6]> `(A (B "C" 15) NIL T)
(A (B "C" 15) NIL T)

[7]> 
=== a comma form is replaced by the value of its operand
--- session


[1]> (SETQ X 5)
5

[2]> (BACKQUOTE (A (COMMA X)))
(A 5)

[3]> (BACKQUOTE (COMMA X))
5

[4]> (BACKQUOTE (A (B (COMMA X))))
(A (B 5))

[5]> `(A ,X (B ,X))
(A 5 (B 5))

[6]> 
=== a splice puts the elements of a list in the enclosing list
--- session


[1]> (SETQ L '(1 2))
(1 2)

[2]> (SETQ E NIL)
()

[3]> (BACKQUOTE (A (COMMA-AT L) B))
(A 1 2 B)

[4]> (BACKQUOTE ((COMMA-AT L)))
(1 2)

[5]> `(,@L ,@L)
(1 2 1 2)

[6]> (BACKQUOTE (A (COMMA-AT E)))
(A)

[7]> (BACKQUOTE ((COMMA-AT E)))
()

[8]> (BACKQUOTE (COMMA-AT L))
(COMMA-AT (1 2))

[9]> 
=== inside a comma form identifiers become values and nothing is called
--- session


[1]> (SETQ X 5)
5

[2]> (BACKQUOTE (A (COMMA (+ X 1))))
(A (+ 5 1))

[3]> (DEFUN F (Y) (LIST Y))
F

[4]> (BACKQUOTE (A (COMMA (F X))))

Error : Undefined name F
?..> `(A ,(X (X "X") 7))
(A (5 (5 "X") 7))

[5]> 
=== the splice operand must be a list
--- session


[1]> (SETQ X 5)
5

[2]> (BACKQUOTE (A (COMMA-AT X)))

Error : Argunemt of COMMA-AT must be a list
?..> (BACKQUOTE (A (COMMA-AT NIL)))

Error : Argunemt of COMMA-AT must be a list
?..> `(,@X B ,@7)

Error : Argunemt of COMMA-AT must be a list
?..> 
=== there are no nesting levels: the outer backquote fills every comma
--- session


[1]> (SETQ X 5)
5

[2]> (BACKQUOTE (A (BACKQUOTE (B (COMMA X)))))
(A (BACKQUOTE (B 5)))

[3]> 
=== the values put in are shared, not walked again
--- session


[1]> (SETQ X '(COMMA Y))
(COMMA Y)

[2]> (SETQ Y 1)
1

[3]> `(A ,X)
(A (COMMA Y))

[4]> 
=== a comma or splice without an operand, and a backquote without a template
--- session


[1]> (BACKQUOTE (COMMA))
()

[2]> (BACKQUOTE (A (COMMA-AT) B))
(A B)

[3]> (BACKQUOTE)

Error : Function BACKQUOTE needs an operand
?..> 
=== commas outside a template have nothing to match
--- session


[1]> (COMMA X)

Error : No BACKQUOTE to match
?..> (COMMA-AT X)

Error : No BACKQUOTE to match
?..> 
=== a macro builds its expansion with a template
--- session


[1]> (DEFMACRO SWAP (A B) `(LET ((TMP ,A)) (SETQ ,A ,B) (SETQ ,B TMP)))
SWAP

[2]> (SETQ P 1)
1

[3]> (SETQ Q 2)
2

[4]> (SWAP P Q)
1

[5]> (LIST P Q)
(2 1)

[6]> 
