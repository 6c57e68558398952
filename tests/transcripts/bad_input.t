# Binary bytes in loaded and read files and at the keyboard, and a file that
# disappears between the saving of the image and the restart: a clear error
# or the documented cut, the session goes on, and nothing earlier is lost.
=== binary bytes stop a LOAD with an error; what the file did before them stays
--- file-escaped bin.dat
(SETQ OK 1)\r\n\x00\xff(\x00)\x1aafter
--- session-escaped


[1]> (LOAD 'bin.dat)

Error : Undefined name \xff
?..> ?..> OK
1

[2]> 
=== READ and READ-LINE take binary bytes as they come and stop at byte 26
--- file-escaped bin.dat
(SETQ OK 1)\r\n\x00\xff(\x00)\x1aafter
--- session-escaped


[1]> (SETQ S (OPEN "bin.dat"))
STREAM01

[2]> (READ S)
(SETQ OK 1)

[3]> (READ S)


[4]> (READ S)
\xff

[5]> (READ S)
()

[6]> (READ S)
NIL

[7]> (CLOSE S)
NIL

[8]> (SETQ S (OPEN "bin.dat"))
STREAM01

[9]> (READ-LINE S)
"(SETQ OK 1)"

[10]> (READ-LINE S)
"\x00\xff(\x00)"

[11]> (READ-LINE S)
NIL

[12]> (CLOSE S)
NIL

[13]> 
=== bytes 0, 26 and 255 typed at the keyboard
--- session-escaped


[1]> (SETQ A "x\x00y")
"x\x00y"

[2]> (SETQ B '\xff)
\xff

[3]> \x1a(+ 1 2)
3

[4]> A
"x\x00y"

[5]> 
=== a "-c" start whose stream file has disappeared restores everything else
--- file-escaped temp/$openfil.dat
\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
--- file-escaped temp/$fileIds.dat
STREAM01\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filename.dat
gone.txt\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n
--- file-escaped temp/$filedirs.dat
\x00\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00
--- file-escaped temp/$filepos.dat
\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\x00\x00\x01\x00
--- file-escaped temp/$globvar.dat
(SETQ IN STREAM01)\r\n(SETQ KEPT 5)\r\n
--- file-escaped temp/$func.dat
(DEFUN TWICE (N)\r\n    (* 2 N))\r\n
--- args -c
--- session
Warning : STREAM01 cannot be opened again: gone.txt


[7]> KEPT
5

[8]> (TWICE 4)
8

[9]> (READ-LINE IN)

Error : Stream STREAM01 is not open
?..> 
=== a "-c" start whose functions file has disappeared starts afresh and keeps the variables file
--- file-escaped temp/$globvar.dat
(SETQ KEPT 5)\r\n
--- args -c
--- session
  Tarvo Lisp 1.0  (c) 2005

  This interpreter is free software: you may use, copy and share it
  under the terms of the licence that comes with it, and it comes without any
warranty.
Warning : the saved session cannot be restored (.\temp\$func.dat is missing); a new session starts


[1]> (BOUNDP 'KEPT)
NIL

[2]> 
--- expect-file-escaped temp/$globvar.dat
(SETQ KEPT 5)\r\n
