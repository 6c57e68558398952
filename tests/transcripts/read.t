# READ and READ-LINE: forms and lines from streams and from the keyboard.
=== three READs of a stream holding 1 2 3 yield them, then NIL; the keyboard stays the input
--- file-escaped nums.txt
1 2 3
--- session


[1]> (SETQ S (OPEN "nums.txt"))
STREAM01

[2]> (READ S)
1

[3]> (READ S) (+ 10 10)
2

| [4]> 20

[5]> (READ S)
3

[6]> (READ S)
NIL

[7]> (READ S)
NIL

[8]> (+ 1 2)
3

[9]> 
=== forms written without blanks between them are all read, and the keyboard loses nothing
--- file-escaped forms.txt
(A)(B C)"str"#\\x'Q;comment\r\n
(D\r\n
 E)\r\n

--- session


[1]> (OPEN "forms.txt")
STREAM01

[2]> (READ STREAM01)(+ 1 2)
(A)

| [3]> 3

[4]> (LIST (READ STREAM01) (READ STREAM01) (READ STREAM01) (READ STREAM01))
((B C) "str" #\x (QUOTE Q))

[5]> (READ STREAM01)
(D E)

[6]> (READ STREAM01)
NIL

[7]> 
=== a file written with WRITE is read back form by form
--- session


[1]> (OPEN "forms.txt" :DIRECTION :OUTPUT)
STREAM01

[2]> (WRITE (QUOTE (1 (2 3) X)) :STREAM STREAM01)
T

[3]> (WRITE "text" :STREAM STREAM01)
T

[4]> (WRITE 42 :STREAM STREAM01)
T

[5]> (CLOSE STREAM01)
NIL

[6]> (OPEN "forms.txt")
STREAM01

[7]> (READ STREAM01)
(1 (2 3) X)

[8]> (READ STREAM01)
"text"

[9]> (READ STREAM01)
42

[10]> (READ STREAM01)
NIL

[11]> 
--- expect-file forms.txt
(1 (2 3) X)
"text"
42
=== READ-LINE: a line, an empty line, then NIL; each kind of line end
--- file-escaped lines.txt
abc\r\n
\r\n
lf only\n
cr only\rlast
--- session


[1]> (OPEN "lines.txt")
STREAM01

[2]> (READ-LINE STREAM01)
"abc"

[3]> (READ-LINE STREAM01)
""

[4]> (READ-LINE STREAM01)
"lf only"

[5]> (READ-LINE STREAM01)
"cr only"

[6]> (READ-LINE STREAM01)
"last"

[7]> (READ-LINE STREAM01)
NIL

[8]> 
=== a line of 300 characters yields its first 255; the next READ-LINE yields the following line
--- file-escaped long.txt
LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLXYZqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\r\n
next\r\n

--- session


[1]> (OPEN "long.txt")
STREAM01

[2]> (READ-LINE STREAM01)
"LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL

[3]> (READ-LINE STREAM01)
"next"

[4]> 
=== a byte 26 in a stream is the end of its data
--- file-escaped eof.txt
1 2\r\n
line\x1a3 4\r\n

--- session


[1]> (OPEN "eof.txt")
STREAM01

[2]> (READ STREAM01)
1

[3]> (READ STREAM01)
2

[4]> (READ-LINE STREAM01)
""

[5]> (READ-LINE STREAM01)
"line"

[6]> (READ-LINE STREAM01)
NIL

[7]> (READ STREAM01)
NIL

[8]> 
=== READ after READ-LINE and READ-LINE after READ share one position in the stream
--- file-escaped mix.txt
(A B) rest of line\r\n
second\r\n
7\r\n

--- session


[1]> (OPEN "mix.txt")
STREAM01

[2]> (READ STREAM01)
(A B)

[3]> (READ-LINE STREAM01)
" rest of line"

[4]> (READ-LINE STREAM01)
"second"

[5]> (READ STREAM01)
7

[6]> (READ-LINE STREAM01)
""

[7]> 
=== (READ-LINE) takes a new line typed at the keyboard, also twice in one form
--- session


[1]> (READ-LINE)
<<hello world
"hello world"

[2]> (LIST (READ-LINE) (READ-LINE))
<<  first
<<second  
("  first" "second  ")

[3]> (+ 1 2)
3

[4]> 
=== (READ) takes the next form from the current input; at the end of the input it yields NIL
--- session


[1]> (READ)
<<(A
<< B)
(A B)

[2]> (READ) 5
5

[3]> (LIST (READ) (READ))
<<'X Y
((QUOTE X) Y)

[4]> (READ)
NIL

[5]> 
=== the argument must be a stream
--- session


[1]> (READ 5)

Error : Function READ: File identifier Expected
?..> (READ-LINE "x")

Error : Function READ-LINE: File Ident Expected
?..> (READ UNBOUND)

Error : Undefined name UNBOUND
?..> (+ 1 2)
3

[2]> 
