# PRINT, PRINC, WRITE and WRITE-LINE: the screen, streams, and the current output.
=== PRINT writes the printed form and a line end; the prompt shows nothing for its value
--- session


[1]> (PRINT "ab")
"ab"


[2]> (PRINT (QUOTE (1 #\a "s" X)))
(1 #\a "s" X)


[3]> (PRINT 2.5)
 2.500000000000000E+000


[4]> (PRINT (PRINT 1))
1



[5]> 
=== PRINC writes without a line end: two PRINCs in one LOOP body write 12 on one line
--- session


[1]> (LOOP (PRINC 1) (PRINC 2) (RETURN))
12

[2]> (PRINC "s")
"s"

[3]> 
=== WRITE writes the value and a line end, then yields T
--- session


[1]> (WRITE 5)
5
T

[2]> (WRITE (QUOTE (A "b")))
(A "b")
T

[3]> 
=== WRITE with :STREAM appends to the stream's file; the screen shows only T
--- file-escaped log.txt
before\r\n

--- session


[1]> (OPEN "log.txt" :DIRECTION :OUTPUT)
STREAM01

[2]> (WRITE (QUOTE (A B)) :STREAM STREAM01)
T

[3]> (WRITE "s" :STREAM STREAM01 IGNORED)
T

[4]> (WRITE (+ 1 2) :stream STREAM01)
T

[5]> 
--- expect-file log.txt
before
(A B)
"s"
3
=== WRITE's errors: nothing is written and the current output stays the screen
--- session


[1]> (OPEN "w.txt" :DIRECTION :OUTPUT)
STREAM01

[2]> (WRITE)

Error : Function WRITE: Parameter Expected
?..> (WRITE 5 STREAM01)

Error : Function WRITE: Keyword :STREAM Expected
?..> (WRITE 5 :STREAM)

Error : Function WRITE: File id Expected
?..> (WRITE 5 :STREAM 7)

Error : Function WRITE: File id Expected
?..> (WRITE 5 :STREAM UNBOUND)

Error : Undefined name UNBOUND
?..> (WRITE UNBOUND :STREAM STREAM01)

Error : Undefined name UNBOUND
?..> (PRINT 1)
1


[3]> 
--- expect-file-escaped w.txt

=== WRITE-LINE writes the text without quotes to the screen, or to the stream given without a keyword
--- session


[1]> (WRITE-LINE "abc")
abc
NIL

[2]> (OPEN "lines.txt" :DIRECTION :OUTPUT)
STREAM01

[3]> (WRITE-LINE "one" STREAM01)
NIL

[4]> (WRITE-LINE "" STREAM01)
NIL

[5]> (WRITE-LINE "three" STREAM01)
NIL

[6]> 
--- expect-file lines.txt
one

three
=== WRITE-LINE's errors
--- session


[1]> (WRITE-LINE)

Error : Function WRITELINE: String Expected
?..> (WRITE-LINE 5)

Error : Function WRITELINE: String Expected
?..> (WRITE-LINE "x" 5)

Error : File identifier Expected
?..> (WRITE-LINE "x" :STREAM)

Error : Undefined name :STREAM
?..> 
=== PRINT and PRINC without an argument report it
--- session


[1]> (PRINT)

Error : Function PRINT: Parameter Expected
?..> (PRINC)

Error : Function PRINC: Parameter Expected
?..> (PRINT UNBOUND)

Error : Undefined name UNBOUND
?..> 
=== TERPRI always writes to the screen
--- session


[1]> (PRINC 1)(TERPRI)(PRINC 2)
1

[2]> 


| [3]> 2

[4]> 
