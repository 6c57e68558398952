# PRINT, PRINC, WRITE and WRITE-LINE: the screen, streams, and the current output.
=== PRINT writes the printed form and a line end; the prompt shows nothing for its value
--- input
(PRINT "ab")
(PRINT (QUOTE (1 #\a "s" X)))
(PRINT 2.5)
(PRINT (PRINT 1))
--- output


[1]> "ab"


[2]> (1 #\a "s" X)


[3]>  2.500000000000000E+000


[4]> 1



[5]> 
=== PRINC writes without a line end: two PRINCs in one LOOP body write 12 on one line
--- input
(LOOP (PRINC 1) (PRINC 2) (RETURN))
(PRINC "s")
--- output


[1]> 12

[2]> "s"

[3]> 
=== WRITE writes the value and a line end, then yields T
--- input
(WRITE 5)
(WRITE (QUOTE (A "b")))
--- output


[1]> 5
T

[2]> (A "b")
T

[3]> 
=== WRITE with :STREAM appends to the stream's file; the screen shows only T
--- file-escaped log.txt
before\r\n

--- input
(OPEN "log.txt" :DIRECTION :OUTPUT)
(WRITE (QUOTE (A B)) :STREAM STREAM01)
(WRITE "s" :STREAM STREAM01 IGNORED)
(WRITE (+ 1 2) :stream STREAM01)
--- output


[1]> STREAM01

[2]> T

[3]> T

[4]> T

[5]> 
--- expect-file log.txt
before
(A B)
"s"
3
=== WRITE's errors: nothing is written and the current output stays the screen
--- input
(OPEN "w.txt" :DIRECTION :OUTPUT)
(WRITE)
(WRITE 5 STREAM01)
(WRITE 5 :STREAM)
(WRITE 5 :STREAM 7)
(WRITE 5 :STREAM UNBOUND)
(WRITE UNBOUND :STREAM STREAM01)
(PRINT 1)
--- output


[1]> STREAM01

[2]> 
Error : Function WRITE: Parameter Expected
?..> 
Error : Function WRITE: Keyword :STREAM Expected
?..> 
Error : Function WRITE: File id Expected
?..> 
Error : Function WRITE: File id Expected
?..> 
Error : Undefined name UNBOUND
?..> 
Error : Undefined name UNBOUND
?..> 1


[3]> 
--- expect-file-escaped w.txt

=== WRITE-LINE writes the text without quotes to the screen, or to the stream given without a keyword
--- input
(WRITE-LINE "abc")
(OPEN "lines.txt" :DIRECTION :OUTPUT)
(WRITE-LINE "one" STREAM01)
(WRITE-LINE "" STREAM01)
(WRITE-LINE "three" STREAM01)
--- output


[1]> abc
NIL

[2]> STREAM01

[3]> NIL

[4]> NIL

[5]> NIL

[6]> 
--- expect-file lines.txt
one

three
=== WRITE-LINE's errors
--- input
(WRITE-LINE)
(WRITE-LINE 5)
(WRITE-LINE "x" 5)
(WRITE-LINE "x" :STREAM)
--- output


[1]> 
Error : Function WRITELINE: String Expected
?..> 
Error : Function WRITELINE: String Expected
?..> 
Error : File identifier Expected
?..> 
Error : Undefined name :STREAM
?..> 
=== PRINT and PRINC without an argument report it
--- input
(PRINT)
(PRINC)
(PRINT UNBOUND)
--- output


[1]> 
Error : Function PRINT: Parameter Expected
?..> 
Error : Function PRINC: Parameter Expected
?..> 
Error : Undefined name UNBOUND
?..> 
=== TERPRI always writes to the screen
--- input
(PRINC 1)(TERPRI)(PRINC 2)
--- output


[1]> 1

[2]> 


[3]> 2

[4]> 
