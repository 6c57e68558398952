# Backquote templates: commas substitute variables inside their form and call nothing.
=== templates without commas are rebuilt as they stand
--- input
(BACKQUOTE A)
(BACKQUOTE (A B))
(BACKQUOTE 5)
(BACKQUOTE "S")
(BACKQUOTE ())
`(A (B "C" 15) NIL T)
--- output


[1]> A

[2]> (A B)

[3]> 5

[4]> "S"

[5]> ()

[6]> (A (B "C" 15) NIL T)

[7]> 
=== a comma form is replaced by the value of its operand
--- input
(SETQ X 5)
(BACKQUOTE (A (COMMA X)))
(BACKQUOTE (COMMA X))
(BACKQUOTE (A (B (COMMA X))))
`(A ,X (B ,X))
--- output


[1]> 5

[2]> (A 5)

[3]> 5

[4]> (A (B 5))

[5]> (A 5 (B 5))

[6]> 
=== a splice puts the elements of a list in the enclosing list
--- input
(SETQ L '(1 2))
(SETQ E NIL)
(BACKQUOTE (A (COMMA-AT L) B))
(BACKQUOTE ((COMMA-AT L)))
`(,@L ,@L)
(BACKQUOTE (A (COMMA-AT E)))
(BACKQUOTE ((COMMA-AT E)))
(BACKQUOTE (COMMA-AT L))
--- output


[1]> (1 2)

[2]> ()

[3]> (A 1 2 B)

[4]> (1 2)

[5]> (1 2 1 2)

[6]> (A)

[7]> ()

[8]> (COMMA-AT (1 2))

[9]> 
=== inside a comma form identifiers become values and nothing is called
--- input
(SETQ X 5)
(BACKQUOTE (A (COMMA (+ X 1))))
(DEFUN F (Y) (LIST Y))
(BACKQUOTE (A (COMMA (F X))))
`(A ,(X (X "X") 7))
--- output


[1]> 5

[2]> (A (+ 5 1))

[3]> F

[4]> 
Error : Undefined name F
?..> (A (5 (5 "X") 7))

[5]> 
=== the splice operand must be a list
--- input
(SETQ X 5)
(BACKQUOTE (A (COMMA-AT X)))
(BACKQUOTE (A (COMMA-AT NIL)))
`(,@X B ,@7)
--- output


[1]> 5

[2]> 
Error : Argunemt of COMMA-AT must be a list
?..> 
Error : Argunemt of COMMA-AT must be a list
?..> 
Error : Argunemt of COMMA-AT must be a list
?..> 
=== there are no nesting levels: the outer backquote fills every comma
--- input
(SETQ X 5)
(BACKQUOTE (A (BACKQUOTE (B (COMMA X)))))
--- output


[1]> 5

[2]> (A (BACKQUOTE (B 5)))

[3]> 
=== the values put in are shared, not walked again
--- input
(SETQ X '(COMMA Y))
(SETQ Y 1)
`(A ,X)
--- output


[1]> (COMMA Y)

[2]> 1

[3]> (A (COMMA Y))

[4]> 
=== a comma or splice without an operand, and a backquote without a template
--- input
(BACKQUOTE (COMMA))
(BACKQUOTE (A (COMMA-AT) B))
(BACKQUOTE)
--- output


[1]> ()

[2]> (A B)

[3]> 
Error : Function BACKQUOTE needs an operand
?..> 
=== commas outside a template have nothing to match
--- input
(COMMA X)
(COMMA-AT X)
--- output


[1]> 
Error : No BACKQUOTE to match
?..> 
Error : No BACKQUOTE to match
?..> 
=== a macro builds its expansion with a template
--- input
(DEFMACRO SWAP (A B) `(LET ((TMP ,A)) (SETQ ,A ,B) (SETQ ,B TMP)))
(SETQ P 1)
(SETQ Q 2)
(SWAP P Q)
(LIST P Q)
--- output


[1]> SWAP

[2]> 1

[3]> 2

[4]> 1

[5]> (2 1)

[6]> 
