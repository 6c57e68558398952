# OPEN and CLOSE, the stream-id table, writing, appending and reading files back,
# DOS paths, and file operations that fail.
=== a program writes a file, appends to it and reads it back line by line
--- input
(OPEN "NEW.TXT" :DIRECTION :OUTPUT)
(WRITE-LINE "x" STREAM01)
(CLOSE STREAM01)
(SETQ S (OPEN "NEW.TXT" :DIRECTION :OUTPUT))
(WRITE (QUOTE (A B)) :STREAM S)
(WRITE "two words" :STREAM S)
(CLOSE S)
(SETQ IN (OPEN "NEW.TXT"))
(READ-LINE IN)
(READ-LINE IN)
(READ-LINE IN)
(READ-LINE IN)
(CLOSE IN)
--- output


[1]> STREAM01

[2]> NIL

[3]> NIL

[4]> STREAM01

[5]> T

[6]> T

[7]> NIL

[8]> STREAM01

[9]> "x"

[10]> "(A B)"

[11]> ""two words""

[12]> NIL

[13]> NIL

[14]> 
--- expect-file NEW.TXT
x
(A B)
"two words"
=== output appends to a file that already holds text; nothing is lost
--- file-escaped old.txt
first line\n
second line without end
--- input
(OPEN "old.txt" :DIRECTION :OUTPUT)
(WRITE-LINE "added" STREAM01)
(CLOSE STREAM01)
--- output


[1]> STREAM01

[2]> NIL

[3]> NIL

[4]> 
--- expect-file-escaped old.txt
first line\n
second line without endadded\r\n

=== a missing file: an error, or NIL with :PROBE and :IF-DOES-NOT-EXIST :CREATE, and nothing created; output creates it
--- input
(OPEN "MISSING.TXT")
(OPEN "MISSING.TXT" :DIRECTION :PROBE)
(OPEN "MISSING.TXT" :IF-DOES-NOT-EXIST :CREATE)
(OPEN "MISSING.TXT")
(OPEN "MISSING.TXT" :DIRECTION :PROBE :DIRECTION :OUTPUT)
(CLOSE STREAM01)
(OPEN "MISSING.TXT" :DIRECTION :PROBE)
--- output


[1]> 
Error : File not found
?..> NIL

[2]> NIL

[3]> 
Error : File not found
?..> STREAM01

[4]> NIL

[5]> STREAM01

[6]> 
--- expect-file-escaped MISSING.TXT

=== keywords: each rule and message, the arguments used as written
--- file b.txt
b
--- file c.txt
c
--- input
(OPEN "a.txt" :DIRECTION :INPUT)
(OPEN "b.txt" :IF-DOES-NOT-EXIST :CREATE :DIRECTION :INPUT)
(OPEN "c.txt" :foo)
(OPEN "d.txt" :DIRECTION)
(OPEN "d.txt" :DIRECTION 5)
(OPEN "d.txt" 5)
(OPEN "d.txt" :IF-DOES-NOT-EXIST)
(OPEN "d.txt" :IF-DOES-NOT-EXIST :NO)
(OPEN d.txt)
(SETQ N "c.txt")
(OPEN N)
(OPEN)
(OPEN "d.txt" :direction :output)
--- output


[1]> 
Error : Invalid keyword
?..> STREAM02

[2]> STREAM03

[3]> 
Error : OPEN: Keyword Expected
?..> 
Error : OPEN: Keyword Expected
?..> 
Error : Function OPEN: Keyword Expected
?..> 
Error : OPEN: KEYWORD Expected
?..> 
Error : :CREATE Expected
?..> 
Error : Function OPEN: Filename Expected
?..> "c.txt"

[4]> 
Error : Function OPEN: Filename Expected
?..> 
Error : Function OPEN: Filename Expected
?..> STREAM04

[5]> 
=== stream ids: twenty names, the twenty-first refused, reuse after CLOSE only by name
--- input
(OPEN "f1" :DIRECTION :OUTPUT)
(OPEN "f2" :DIRECTION :OUTPUT)
(OPEN "f3" :DIRECTION :OUTPUT)
(OPEN "f4" :DIRECTION :OUTPUT)
(OPEN "f5" :DIRECTION :OUTPUT)
(OPEN "f6" :DIRECTION :OUTPUT)
(OPEN "f7" :DIRECTION :OUTPUT)
(OPEN "f8" :DIRECTION :OUTPUT)
(OPEN "f9" :DIRECTION :OUTPUT)
(OPEN "f10" :DIRECTION :OUTPUT)
(OPEN "f11" :DIRECTION :OUTPUT)
(OPEN "f12" :DIRECTION :OUTPUT)
(OPEN "f13" :DIRECTION :OUTPUT)
(OPEN "f14" :DIRECTION :OUTPUT)
(OPEN "f15" :DIRECTION :OUTPUT)
(OPEN "f16" :DIRECTION :OUTPUT)
(OPEN "f17" :DIRECTION :OUTPUT)
(OPEN "f18" :DIRECTION :OUTPUT)
(OPEN "f19" :DIRECTION :OUTPUT)
(OPEN "f20" :DIRECTION :OUTPUT)
(OPEN "f21" :DIRECTION :OUTPUT)
(OPEN "f5" :DIRECTION :OUTPUT)
(CLOSE STREAM05)
(OPEN "f5" :DIRECTION :OUTPUT)
(CLOSE STREAM20)
(OPEN "f21" :DIRECTION :OUTPUT)
(OPEN "f20" :DIRECTION :OUTPUT)
--- output


[1]> STREAM01

[2]> STREAM02

[3]> STREAM03

[4]> STREAM04

[5]> STREAM05

[6]> STREAM06

[7]> STREAM07

[8]> STREAM08

[9]> STREAM09

[10]> STREAM10

[11]> STREAM11

[12]> STREAM12

[13]> STREAM13

[14]> STREAM14

[15]> STREAM15

[16]> STREAM16

[17]> STREAM17

[18]> STREAM18

[19]> STREAM19

[20]> STREAM20

[21]> 
Error : Too many open files
?..> 
Error : File f5is already open
?..> NIL

[22]> STREAM05

[23]> NIL

[24]> 
Error : Too many open files
?..> STREAM20

[25]> 
=== after A and B, closing A leaves its id reserved: C gets the third; two names in different case are two streams
--- file data.txt
lower
--- file DATA.TXT
UPPER
--- input
(OPEN "A.TXT" :DIRECTION :OUTPUT)
(OPEN "B.TXT" :DIRECTION :OUTPUT)
(CLOSE STREAM01)
(OPEN "C.TXT" :DIRECTION :OUTPUT)
(OPEN "A.TXT" :DIRECTION :OUTPUT)
(OPEN "A.TXT" :DIRECTION :OUTPUT)
(OPEN "data.txt")
(OPEN "DATA.TXT")
(READ-LINE STREAM04)
(READ-LINE STREAM05)
--- output


[1]> STREAM01

[2]> STREAM02

[3]> NIL

[4]> STREAM03

[5]> STREAM01

[6]> 
Error : File A.TXTis already open
?..> STREAM04

[7]> STREAM05

[8]> "lower"

[9]> "UPPER"

[10]> 
=== closed, unknown and wrong-way streams are refused with an error; the session goes on
--- file in.txt
line
--- input
(OPEN "in.txt")
(OPEN "out.txt" :DIRECTION :OUTPUT)
(WRITE-LINE "no" STREAM01)
(WRITE 5 :STREAM STREAM01)
(FORMAT STREAM01 "no")
(EVAL (LIST (QUOTE FORMAT) STREAM01 "no"))
(READ-LINE STREAM02)
(READ STREAM02)
(CLOSE STREAM02)
(CLOSE STREAM02)
(WRITE-LINE "late" STREAM02)
(READ-LINE STREAM77)
(WRITE 1 :STREAM STREAM77)
(CLOSE STREAM77)
(CLOSE 5)
(CLOSE)
(READ-LINE STREAM01)
--- output


[1]> STREAM01

[2]> STREAM02

[3]> 
Error : Stream STREAM01 is not open for output
?..> 
Error : Stream STREAM01 is not open for output
?..> 
Error : Function FORMAT: File ID Expected
?..> 
Error : Stream STREAM01 is not open for output
?..> 
Error : Stream STREAM02 is not open for input
?..> 
Error : Stream STREAM02 is not open for input
?..> NIL

[4]> 
Error : Stream STREAM02 is not open
?..> 
Error : Stream STREAM02 is not open
?..> 
Error : Unknown stream STREAM77
?..> 
Error : Unknown stream STREAM77
?..> 
Error : Unknown stream STREAM77
?..> 
Error : Function CLOSE: File Identifier Expected
?..> 
Error : Function CLOSE: File Identifier Expected
?..> "line"

[5]> 
--- expect-file-escaped out.txt

=== a folder given as a file and a full disk are reported, not taken for success
--- input
(OPEN "temp" :DIRECTION :OUTPUT)
(OPEN "temp")
(OPEN "/dev/full" :DIRECTION :OUTPUT)
(WRITE-LINE "lost" STREAM02)
(WRITE 5 :STREAM STREAM02)
(EVAL (LIST (QUOTE FORMAT) STREAM02 "x"))
(SETQ L NIL)
(DOTIMES (I 20000) (SETQ L (CONS I L)))
(WRITE L :STREAM STREAM02)
(CLOSE STREAM02)
(+ 1 2)
--- output


[1]> 
Error : Cannot open file temp: Is a directory
?..> 
Error : Cannot open file temp: Is a directory
?..> STREAM02

[2]> 
Error : Cannot write to file /dev/full: No space left on device
?..> 
Error : Cannot write to file /dev/full: No space left on device
?..> 
Error : Cannot write to file /dev/full: No space left on device
?..> ()

[3]> NIL

[4]> 
Error : Cannot write to file /dev/full: No space left on device
?..> NIL

[5]> 3

[6]> 
=== DOS paths: a backslash separates and an existing name is found in any letter case; new files keep the case written
--- file temp/$globvar.dat
saved
--- file Notes.Txt
notes
--- input
(OPEN ".\temp\$GlobVar.dat")
(READ-LINE STREAM01)
(OPEN "NOTES.TXT")
(READ-LINE STREAM02)
(OPEN "TEMP\New.Txt" :DIRECTION :OUTPUT)
(WRITE-LINE "new" STREAM03)
(CLOSE STREAM03)
(OPEN "notes.txt" :DIRECTION :OUTPUT)
(WRITE-LINE "more" STREAM04)
--- output


[1]> STREAM01

[2]> "saved"

[3]> STREAM02

[4]> "notes"

[5]> STREAM03

[6]> NIL

[7]> NIL

[8]> STREAM04

[9]> NIL

[10]> 
--- expect-file temp/New.Txt
new
--- expect-file-escaped Notes.Txt
notes\n
more\r\n

=== what is written reaches the disk without CLOSE when the session ends
--- input
(OPEN "kept.txt" :DIRECTION :OUTPUT)
(WRITE-LINE "one" STREAM01)
(WRITE 2 :STREAM STREAM01)
(EVAL (LIST (QUOTE FORMAT) STREAM01 "~D" 4))
--- output


[1]> STREAM01

[2]> NIL

[3]> T

[4]> NIL

[5]> 
--- expect-file kept.txt
one
2
4
