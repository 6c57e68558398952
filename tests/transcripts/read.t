# READ and READ-LINE: forms and lines from streams and from the keyboard.
=== three READs of a stream holding 1 2 3 yield them, then NIL; the keyboard stays the input
--- file-escaped nums.txt
1 2 3
--- input
(SETQ S (OPEN "nums.txt"))
(READ S)
(READ S) (+ 10 10)
(READ S)
(READ S)
(READ S)
(+ 1 2)
--- output


[1]> STREAM01

[2]> 1

[3]> 2

[4]> 20

[5]> 3

[6]> NIL

[7]> NIL

[8]> 3

[9]> 
=== forms written without blanks between them are all read, and the keyboard loses nothing
--- file-escaped forms.txt
(A)(B C)"str"#\\x'Q;comment\r\n
(D\r\n
 E)\r\n

--- input
(OPEN "forms.txt")
(READ STREAM01)(+ 1 2)
(LIST (READ STREAM01) (READ STREAM01) (READ STREAM01) (READ STREAM01))
(READ STREAM01)
(READ STREAM01)
--- output


[1]> STREAM01

[2]> (A)

[3]> 3

[4]> ((B C) "str" #\x (QUOTE Q))

[5]> (D E)

[6]> NIL

[7]> 
=== a file written with WRITE is read back form by form
--- input
(OPEN "forms.txt" :DIRECTION :OUTPUT)
(WRITE (QUOTE (1 (2 3) X)) :STREAM STREAM01)
(WRITE "text" :STREAM STREAM01)
(WRITE 42 :STREAM STREAM01)
(CLOSE STREAM01)
(OPEN "forms.txt")
(READ STREAM01)
(READ STREAM01)
(READ STREAM01)
(READ STREAM01)
--- output


[1]> STREAM01

[2]> T

[3]> T

[4]> T

[5]> NIL

[6]> STREAM01

[7]> (1 (2 3) X)

[8]> "text"

[9]> 42

[10]> NIL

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
--- input
(OPEN "lines.txt")
(READ-LINE STREAM01)
(READ-LINE STREAM01)
(READ-LINE STREAM01)
(READ-LINE STREAM01)
(READ-LINE STREAM01)
(READ-LINE STREAM01)
--- output


[1]> STREAM01

[2]> "abc"

[3]> ""

[4]> "lf only"

[5]> "cr only"

[6]> "last"

[7]> NIL

[8]> 
=== a line of 300 characters yields its first 255; the next READ-LINE yields the following line
--- file-escaped long.txt
LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLXYZqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\r\n
next\r\n

--- input
(OPEN "long.txt")
(READ-LINE STREAM01)
(READ-LINE STREAM01)
--- output


[1]> STREAM01

[2]> "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL

[3]> "next"

[4]> 
=== a byte 26 in a stream is the end of its data
--- file-escaped eof.txt
1 2\r\n
line\x1a3 4\r\n

--- input
(OPEN "eof.txt")
(READ STREAM01)
(READ STREAM01)
(READ-LINE STREAM01)
(READ-LINE STREAM01)
(READ-LINE STREAM01)
(READ STREAM01)
--- output


[1]> STREAM01

[2]> 1

[3]> 2

[4]> ""

[5]> "line"

[6]> NIL

[7]> NIL

[8]> 
=== READ after READ-LINE and READ-LINE after READ share one position in the stream
--- file-escaped mix.txt
(A B) rest of line\r\n
second\r\n
7\r\n

--- input
(OPEN "mix.txt")
(READ STREAM01)
(READ-LINE STREAM01)
(READ-LINE STREAM01)
(READ STREAM01)
(READ-LINE STREAM01)
--- output


[1]> STREAM01

[2]> (A B)

[3]> " rest of line"

[4]> "second"

[5]> 7

[6]> ""

[7]> 
=== (READ-LINE) takes a new line typed at the keyboard, also twice in one form
--- input
(READ-LINE)
hello world
(LIST (READ-LINE) (READ-LINE))
  first
second  
(+ 1 2)
--- output


[1]> "hello world"

[2]> ("  first" "second  ")

[3]> 3

[4]> 
=== (READ) takes the next form from the current input; at the end of the input it yields NIL
--- input
(READ)
(A
 B)
(READ) 5
(LIST (READ) (READ))
'X Y
(READ)
--- output


[1]> (A B)

[2]> 5

[3]> ((QUOTE X) Y)

[4]> NIL

[5]> 
=== the argument must be a stream
--- input
(READ 5)
(READ-LINE "x")
(READ UNBOUND)
(+ 1 2)
--- output


[1]> 
Error : Function READ: File identifier Expected
?..> 
Error : Function READ-LINE: File Ident Expected
?..> 
Error : Undefined name UNBOUND
?..> 3

[2]> 
