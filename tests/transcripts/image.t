# The saved image: REFRESH, and the "-c" start that restores it.
=== REFRESH writes the variables and functions files and ends with exit code 10
--- session


[1]> (SETQ L '(1 2))
(1 2)

[2]> (SETQ S "x")
"x"

[3]> (DEFMACRO M (X) (LIST 'CAR X))
M

[4]> (DEFUN F (A &OPTIONAL B) (LIST A B))
F

[5]> (LIST (REFRESH) (SETQ Z 1))
--- exit 10
--- expect-file temp/$globvar.dat
(SETQ S "x")

(SETQ L (QUOTE (1 2)))
--- expect-file temp/$func.dat
(DEFUN F (A &OPTIONAL B)
    (LIST A B))
(DEFMACRO M (X)
    (LIST (QUOTE CAR) X))
=== the stream table is saved at REFRESH, slot by slot
--- file data.txt
one
two
three
--- session


[1]> (SETQ IN (OPEN "data.txt"))
STREAM01

[2]> (READ-LINE IN)
"one"

[3]> (SETQ OUT (OPEN "out.txt" :DIRECTION :OUTPUT))
STREAM02

[4]> (CLOSE (OPEN "old.txt" :DIRECTION :OUTPUT))
NIL

[5]> (WRITE-LINE "before" OUT)
NIL

[6]> (REFRESH)
--- exit 10
--- expect-file out.txt
before
--- expect-file-escaped temp/$openfil.dat
\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- expect-file-escaped temp/$fileIds.dat
STREAM01\r\nSTREAM02\r\nSTREAM03\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- expect-file-escaped temp/$filename.dat
data.txt\r\nout.txt\r\nold.txt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- expect-file-escaped temp/$filedirs.dat
\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
--- expect-file-escaped temp/$filepos.dat
\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x06\x00\x00\x00\x00\x00\x03\x00
=== a "-c" start reopens the streams where they were and goes on with the prompt number
--- file data.txt
one
two
three
--- file-escaped out.txt
before\r\n
--- file-escaped temp/$openfil.dat
\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$fileIds.dat
STREAM01\r\nSTREAM02\r\nSTREAM03\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filename.dat
data.txt\r\nout.txt\r\nold.txt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filedirs.dat
\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
--- file-escaped temp/$filepos.dat
\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x06\x00\x00\x00\x00\x00\x03\x00
--- file-escaped temp/$globvar.dat
(SETQ OUT STREAM02)\r\n\r\n(SETQ IN STREAM01)\r\n
--- file-escaped temp/$func.dat
(DEFMACRO M (X)\r\n    (LIST (QUOTE CAR) X))\r\n
--- args -c
--- session-all


[7]> (READ-LINE IN)
"three"

[8]> (WRITE-LINE "after" OUT)
NIL

[9]> (M '(5 6))
5

[10]> (OPEN "old.txt" :DIRECTION :OUTPUT)
STREAM03

[11]> (OPEN "new.txt" :DIRECTION :OUTPUT)
STREAM04

[12]> (CLOSE OUT)
NIL

[13]> 
--- expect-file out.txt
before
after
=== REFRESH with no variables and no functions restores nothing and shows no error
--- file-escaped temp/$openfil.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$fileIds.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filename.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filedirs.dat
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00
--- file-escaped temp/$filepos.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x01\x00\x00\x00\x00\x00\x00\x00
--- file temp/$globvar.dat
--- file temp/$func.dat
--- args -c
--- session-all


[2]> (BOUNDP 'X)
NIL

[3]> 
=== with 20 stream ids handed out before the restart a new file name is still refused
--- file-escaped temp/$openfil.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$fileIds.dat
STREAM01\r\nSTREAM02\r\nSTREAM03\r\nSTREAM04\r\nSTREAM05\r\nSTREAM06\r\nSTREAM07\r\nSTREAM08\r\nSTREAM09\r\nSTREAM10\r\n
STREAM11\r\nSTREAM12\r\nSTREAM13\r\nSTREAM14\r\nSTREAM15\r\nSTREAM16\r\nSTREAM17\r\nSTREAM18\r\nSTREAM19\r\nSTREAM20\r\n
--- file-escaped temp/$filename.dat
f1\r\nf2\r\nf3\r\nf4\r\nf5\r\nf6\r\nf7\r\nf8\r\nf9\r\nf10\r\nf11\r\nf12\r\nf13\r\nf14\r\nf15\r\nf16\r\nf17\r\nf18\r\nf19\r\nf20\r\n
--- file-escaped temp/$filedirs.dat
\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00
\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00
\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00
\x01\x00\x00\x00\x01\x00\x00\x00
--- file-escaped temp/$filepos.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x09\x00\x00\x00\x00\x00\x14\x00
--- file temp/$globvar.dat
--- file temp/$func.dat
--- args -c
--- session-all


[10]> (OPEN "f21" :DIRECTION :OUTPUT)

Error : Too many open files
?..> (OPEN "f7" :DIRECTION :OUTPUT)
STREAM07

[11]> 
=== a REFRESH during a LOAD resumes at the keyboard after the restart
--- file r.lsp
(SETQ A 1)
(REFRESH)
(SETQ B 2)
--- session


[1]> (LOAD 'r.lsp)
--- exit 10
--- expect-file temp/$globvar.dat
(SETQ A 1)
=== a saved current input or output of an interrupted operation is not taken over
--- file-escaped temp/$openfil.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$fileIds.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filename.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filedirs.dat
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00
--- file-escaped temp/$filepos.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x01\x00\xff\xff\x05\x00\x00\x00
--- file temp/$globvar.dat
(SETQ A 1)
--- file temp/$func.dat
--- args -c
--- session-all


[2]> A
1

[3]> 
=== a "-c" start without a saved image starts a new session with a warning
--- args -c
--- session-all
  Tarvo Lisp 1.0  (c) 2005

  This interpreter is free software: you may use, copy and share it
  under the terms of the licence that comes with it, and it comes without any
warranty.
Warning : the saved session cannot be restored (.\temp\$globvar.dat is missing); a new session starts


[1]> (+ 1 2)
3

[2]> 
=== values whose printed form reads back as something else are written as forms that rebuild them
--- session


[1]> (SETQ N (- 0 5))
-5

[2]> (SETQ R (/ 3/1 (- 0 4)))
3/-4

[3]> (SETQ G (- 0.0 2.5))
-2.500000000000000E+000

[4]> (SETQ Q (COERCE (LIST #\a #\" #\b) 'STRING))
"a"b"

[5]> (SETQ K 'NIL)
NIL

[6]> (SETQ O 'CAR)
CAR

[7]> (SETQ E (LET (X) X))


[8]> (SETQ L (LIST 1 (- 0 2)))
(1 -2)

[9]> (REFRESH)
--- exit 10
--- expect-file temp/$globvar.dat
(SETQ L (LIST 1 65534))

(SETQ E (LET (X) X))

(SETQ O (QUOTE CAR))

(SETQ K (QUOTE NIL))

(SETQ Q (COERCE (LIST #\a #\" #\b) (QUOTE STRING)))

(SETQ G (- 0.0  2.500000000000000E+000))

(SETQ R 3/65532)

(SETQ N 65531)
=== a save that fails keeps the session running and the image saved before
--- file temp/$globvar.dat
(SETQ OLD 1)
--- file temp/$func.dat/blocker
x
--- session


[1]> (SETQ NEW 2)
2

[2]> (REFRESH)

Error : REFRESH: The session cannot be saved: .\temp\$func.dat: Is a directory
?..> 'GOES-ON
GOES-ON

[3]> 
--- expect-file-escaped temp/$globvar.dat
(SETQ OLD 1)\n
=== a damaged form in the variables file costs that form only, with one warning
--- file-escaped temp/$openfil.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$fileIds.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filename.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filedirs.dat
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00
--- file-escaped temp/$filepos.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x01\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$globvar.dat
(SETQ C 3)\r\n\r\n(SETQ B (QUOTE (1 2)\r\n\r\n(SETQ D 1/0)\r\n\r\n(SETQ A 1)\r\n
--- file-escaped temp/$func.dat
(DEFUN F (X)\r\n    (LIST X C))\r\n
--- args -c
--- session-all
Warning : part of the saved session cannot be restored (2 forms of .\temp\$globvar.dat); the rest is restored


[2]> (LIST A C (F A))
(1 3 (1 3))

[3]> (BOUNDP 'B)
NIL

[4]> (BOUNDP 'D)
NIL

[5]> 
=== a cut functions file keeps the definitions before the cut and those of the start-up library
--- workdir
--- file-escaped temp/$openfil.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$fileIds.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filename.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filedirs.dat
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00
--- file-escaped temp/$filepos.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x01\x00\x00\x00\x00\x00\x00\x00
--- file temp/$globvar.dat
--- file-escaped temp/$func.dat
(DEFUN G (X)\r\n    (LIST X X))\r\n(DEFUN ABS (X)\r\n    (QUOTE MINE))\r\n(DEFUN NULL (%X)\r\n    (IF %X (QU
--- args -c
--- session-all
Warning : part of the saved session cannot be restored (1 form of .\temp\$func.dat); the start-up library is run again and the rest is restored


[2]> (G 1)
(1 1)

[3]> (ABS (- 0 2))
MINE

[4]> (NULL NIL)
T

[5]> (REVERSE '(1 2))
(2 1)

[6]> 
=== after a "-c" start with nothing restored each history element is the integer 0
--- file-escaped temp/$openfil.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$fileIds.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filename.dat
\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filedirs.dat
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
\x02\x00\x00\x00\x02\x00\x00\x00
--- file-escaped temp/$filepos.dat
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
\x01\x00\x00\x00\x00\x00\x00\x00
--- file temp/$globvar.dat
--- file temp/$func.dat
--- args -c
--- session-all


[2]> *
0

[3]> **
0

[4]> ***
0

[5]> (+ 1 2)
3

[6]> **
0

[7]> 
