# OPEN and CLOSE, the stream-id table, writing, appending and reading files back,
# DOS paths, and file operations that fail.
=== a program writes a file, appends to it and reads it back line by line
--- session


[1]> (OPEN "NEW.TXT" :DIRECTION :OUTPUT)
STREAM01

[2]> (WRITE-LINE "x" STREAM01)
NIL

[3]> (CLOSE STREAM01)
NIL

[4]> (SETQ S (OPEN "NEW.TXT" :DIRECTION :OUTPUT))
STREAM01

[5]> (WRITE (QUOTE (A B)) :STREAM S)
T

[6]> (WRITE "two words" :STREAM S)
T

[7]> (CLOSE S)
NIL

[8]> (SETQ IN (OPEN "NEW.TXT"))
STREAM01

[9]> (READ-LINE IN)
"x"

[10]> (READ-LINE IN)
"(A B)"

[11]> (READ-LINE IN)
""two words""

[12]> (READ-LINE IN)
NIL

[13]> (CLOSE IN)
NIL

[14]> 
--- expect-file NEW.TXT
x
(A B)
"two words"
=== output appends to a file that already holds text; nothing is lost
--- file-escaped old.txt
first line\n
second line without end
--- session


[1]> (OPEN "old.txt" :DIRECTION :OUTPUT)
STREAM01

[2]> (WRITE-LINE "added" STREAM01)
NIL

[3]> (CLOSE STREAM01)
NIL

[4]> 
--- expect-file-escaped old.txt
first line\n
second line without endadded\r\n

=== a missing file: an error, or NIL with :PROBE and :IF-DOES-NOT-EXIST :CREATE, and nothing created; output creates it
--- session


[1]> (OPEN "MISSING.TXT")

Error : File not found
?..> (OPEN "MISSING.TXT" :DIRECTION :PROBE)
NIL

[2]> (OPEN "MISSING.TXT" :IF-DOES-NOT-EXIST :CREATE)
NIL

[3]> (OPEN "MISSING.TXT")

Error : File not found
?..> (OPEN "MISSING.TXT" :DIRECTION :PROBE :DIRECTION :OUTPUT)
STREAM01

[4]> (CLOSE STREAM01)
NIL

[5]> (OPEN "MISSING.TXT" :DIRECTION :PROBE)
STREAM01

[6]> 
--- expect-file-escaped MISSING.TXT

=== keywords: each rule and message, the arguments used as written
--- file b.txt
b
--- file c.txt
c
--- session


[1]> (OPEN "a.txt" :DIRECTION :INPUT)

Error : Invalid keyword
?..> (OPEN "b.txt" :IF-DOES-NOT-EXIST :CREATE :DIRECTION :INPUT)
STREAM02

[2]> (OPEN "c.txt" :foo)
STREAM03

[3]> (OPEN "d.txt" :DIRECTION)

Error : OPEN: Keyword Expected
?..> (OPEN "d.txt" :DIRECTION 5)

Error : OPEN: Keyword Expected
?..> (OPEN "d.txt" 5)

Error : Function OPEN: Keyword Expected
?..> (OPEN "d.txt" :IF-DOES-NOT-EXIST)

Error : OPEN: KEYWORD Expected
?..> (OPEN "d.txt" :IF-DOES-NOT-EXIST :NO)

Error : :CREATE Expected
?..> (OPEN d.txt)

Error : Function OPEN: Filename Expected
?..> (SETQ N "c.txt")
"c.txt"

[4]> (OPEN N)

Error : Function OPEN: Filename Expected
?..> (OPEN)

Error : Function OPEN: Filename Expected
?..> (OPEN "d.txt" :direction :output)
STREAM04

[5]> 
=== stream ids: twenty names, the twenty-first refused, reuse after CLOSE only by name
--- session


[1]> (OPEN "f1" :DIRECTION :OUTPUT)
STREAM01

[2]> (OPEN "f2" :DIRECTION :OUTPUT)
STREAM02

[3]> (OPEN "f3" :DIRECTION :OUTPUT)
STREAM03

[4]> (OPEN "f4" :DIRECTION :OUTPUT)
STREAM04

[5]> (OPEN "f5" :DIRECTION :OUTPUT)
STREAM05

[6]> (OPEN "f6" :DIRECTION :OUTPUT)
STREAM06

[7]> (OPEN "f7" :DIRECTION :OUTPUT)
STREAM07

[8]> (OPEN "f8" :DIRECTION :OUTPUT)
STREAM08

[9]> (OPEN "f9" :DIRECTION :OUTPUT)
STREAM09

[10]> (OPEN "f10" :DIRECTION :OUTPUT)
STREAM10

[11]> (OPEN "f11" :DIRECTION :OUTPUT)
STREAM11

[12]> (OPEN "f12" :DIRECTION :OUTPUT)
STREAM12

[13]> (OPEN "f13" :DIRECTION :OUTPUT)
STREAM13

[14]> (OPEN "f14" :DIRECTION :OUTPUT)
STREAM14

[15]> (OPEN "f15" :DIRECTION :OUTPUT)
STREAM15

[16]> (OPEN "f16" :DIRECTION :OUTPUT)
STREAM16

[17]> (OPEN "f17" :DIRECTION :OUTPUT)
STREAM17

[18]> (OPEN "f18" :DIRECTION :OUTPUT)
STREAM18

[19]> (OPEN "f19" :DIRECTION :OUTPUT)
STREAM19

[20]> (OPEN "f20" :DIRECTION :OUTPUT)
STREAM20

[21]> (OPEN "f21" :DIRECTION :OUTPUT)

Error : Too many open files
?..> (OPEN "f5" :DIRECTION :OUTPUT)

Error : File f5is already open
?..> (CLOSE STREAM05)
NIL

[22]> (OPEN "f5" :DIRECTION :OUTPUT)
STREAM05

[23]> (CLOSE STREAM20)
NIL

[24]> (OPEN "f21" :DIRECTION :OUTPUT)

Error : Too many open files
?..> (OPEN "f20" :DIRECTION :OUTPUT)
STREAM20

[25]> 
=== after A and B, closing A leaves its id reserved: C gets the third; two names in different case are two streams
--- file data.txt
lower
--- file DATA.TXT
UPPER
--- session


[1]> (OPEN "A.TXT" :DIRECTION :OUTPUT)
STREAM01

[2]> (OPEN "B.TXT" :DIRECTION :OUTPUT)
STREAM02

[3]> (CLOSE STREAM01)
NIL

[4]> (OPEN "C.TXT" :DIRECTION :OUTPUT)
STREAM03

[5]> (OPEN "A.TXT" :DIRECTION :OUTPUT)
STREAM01

[6]> (OPEN "A.TXT" :DIRECTION :OUTPUT)

Error : File A.TXTis already open
?..> (OPEN "data.txt")
STREAM04

[7]> (OPEN "DATA.TXT")
STREAM05

[8]> (READ-LINE STREAM04)
"lower"

[9]> (READ-LINE STREAM05)
"UPPER"

[10]> 
=== closed, unknown and wrong-way streams are refused with an error; the session goes on
--- file in.txt
line
--- session


[1]> (OPEN "in.txt")
STREAM01

[2]> (OPEN "out.txt" :DIRECTION :OUTPUT)
STREAM02

[3]> (WRITE-LINE "no" STREAM01)

Error : Stream STREAM01 is not open for output
?..> (WRITE 5 :STREAM STREAM01)

Error : Stream STREAM01 is not open for output
?..> (FORMAT STREAM01 "no")

Error : Function FORMAT: File ID Expected
?..> (EVAL (LIST (QUOTE FORMAT) STREAM01 "no"))

Error : Stream STREAM01 is not open for output
?..> (READ-LINE STREAM02)

Error : Stream STREAM02 is not open for input
?..> (READ STREAM02)

Error : Stream STREAM02 is not open for input
?..> (CLOSE STREAM02)
NIL

[4]> (CLOSE STREAM02)

Error : Stream STREAM02 is not open
?..> (WRITE-LINE "late" STREAM02)

Error : Stream STREAM02 is not open
?..> (READ-LINE STREAM77)

Error : Unknown stream STREAM77
?..> (WRITE 1 :STREAM STREAM77)

Error : Unknown stream STREAM77
?..> (CLOSE STREAM77)

Error : Unknown stream STREAM77
?..> (CLOSE 5)

Error : Function CLOSE: File Identifier Expected
?..> (CLOSE)

Error : Function CLOSE: File Identifier Expected
?..> (READ-LINE STREAM01)
"line"

[5]> 
--- expect-file-escaped out.txt

=== a folder given as a file and a full disk are reported, not taken for success
--- session


[1]> (OPEN "temp" :DIRECTION :OUTPUT)

Error : Cannot open file temp: Is a directory
?..> (OPEN "temp")

Error : Cannot open file temp: Is a directory
?..> (OPEN "/dev/full" :DIRECTION :OUTPUT)
STREAM02

[2]> (WRITE-LINE "lost" STREAM02)

Error : Cannot write to file /dev/full: No space left on device
?..> (WRITE 5 :STREAM STREAM02)

Error : Cannot write to file /dev/full: No space left on device
?..> (EVAL (LIST (QUOTE FORMAT) STREAM02 "x"))

Error : Cannot write to file /dev/full: No space left on device
?..> (SETQ L NIL)
()

[3]> (DOTIMES (I 20000) (SETQ L (CONS I L)))
NIL

[4]> (WRITE L :STREAM STREAM02)

Error : Cannot write to file /dev/full: No space left on device
?..> (CLOSE STREAM02)
NIL

[5]> (+ 1 2)
3

[6]> 
=== DOS paths: a backslash separates and an existing name is found in any letter case; new files keep the case written
--- file temp/$globvar.dat
saved
--- file Notes.Txt
notes
--- session


[1]> (OPEN ".\temp\$GlobVar.dat")
STREAM01

[2]> (READ-LINE STREAM01)
"saved"

[3]> (OPEN "NOTES.TXT")
STREAM02

[4]> (READ-LINE STREAM02)
"notes"

[5]> (OPEN "TEMP\New.Txt" :DIRECTION :OUTPUT)
STREAM03

[6]> (WRITE-LINE "new" STREAM03)
NIL

[7]> (CLOSE STREAM03)
NIL

[8]> (OPEN "notes.txt" :DIRECTION :OUTPUT)
STREAM04

[9]> (WRITE-LINE "more" STREAM04)
NIL

[10]> 
--- expect-file temp/New.Txt
new
--- expect-file-escaped Notes.Txt
notes\n
more\r\n

=== what is written reaches the disk without CLOSE when the session ends
--- session


[1]> (OPEN "kept.txt" :DIRECTION :OUTPUT)
STREAM01

[2]> (WRITE-LINE "one" STREAM01)
NIL

[3]> (WRITE 2 :STREAM STREAM01)
T

[4]> (EVAL (LIST (QUOTE FORMAT) STREAM01 "~D" 4))
NIL

[5]> 
--- expect-file kept.txt
one
2
4
