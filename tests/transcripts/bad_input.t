# Binary bytes in loaded and read files and at the keyboard, and a file that
# disappears between the saving of the image and the restart: a clear error
# or the documented cut, the session goes on, and nothing earlier is lost.
=== binary bytes stop a LOAD with an error; what the file did before them stays
--- file-escaped bin.dat
(SETQ OK 1)\r\n\x00\xff(\x00)\x1aafter
--- input
(LOAD 'bin.dat)
OK
--- output-escaped
\r\n
\r\n
[1]> \r\n
Error : Undefined name \xff\r\n
?..> ?..> 1\r\n
\r\n
[2]> 
=== READ and READ-LINE take binary bytes as they come and stop at byte 26
--- file-escaped bin.dat
(SETQ OK 1)\r\n\x00\xff(\x00)\x1aafter
--- input
(SETQ S (OPEN "bin.dat"))
(READ S)
(READ S)
(READ S)
(READ S)
(READ S)
(CLOSE S)
(SETQ S (OPEN "bin.dat"))
(READ-LINE S)
(READ-LINE S)
(READ-LINE S)
(CLOSE S)
--- output-escaped
\r\n
\r\n
[1]> STREAM01\r\n
\r\n
[2]> (SETQ OK 1)\r\n
\r\n
[3]> \r\n
\r\n
[4]> \xff\r\n
\r\n
[5]> ()\r\n
\r\n
[6]> NIL\r\n
\r\n
[7]> NIL\r\n
\r\n
[8]> STREAM01\r\n
\r\n
[9]> "(SETQ OK 1)"\r\n
\r\n
[10]> "\x00\xff(\x00)"\r\n
\r\n
[11]> NIL\r\n
\r\n
[12]> NIL\r\n
\r\n
[13]> 
=== bytes 0, 26 and 255 typed at the keyboard
--- input-escaped
(SETQ A "x\x00y")\n(SETQ B '\xff)\n\x1a(+ 1 2)\nA\n
--- output-escaped
\r\n
\r\n
[1]> "x\x00y"\r\n
\r\n
[2]> \xff\r\n
\r\n
[3]> 3\r\n
\r\n
[4]> "x\x00y"\r\n
\r\n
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
--- input
KEPT
(TWICE 4)
(READ-LINE IN)
--- output-escaped
Warning : STREAM01 cannot be opened again: gone.txt\r\n
\r\n
\r\n
[7]> 5\r\n
\r\n
[8]> 8\r\n
\r\n
[9]> \r\n
Error : Stream STREAM01 is not open\r\n
?..> 
=== a "-c" start whose functions file has disappeared starts afresh and keeps the variables file
--- file-escaped temp/$globvar.dat
(SETQ KEPT 5)\r\n
--- args -c
--- input
(BOUNDP 'KEPT)
--- output-escaped
  Tarvo Lisp 1.0  (c) 2005\r\n
\r\n
  This interpreter is free software: you may use, copy and share it\r\n
  under the terms of the licence that comes with it, and it comes without any\r\n
warranty.\r\n
Warning : the saved session cannot be restored (.\\temp\\$func.dat is missing); a new session starts\r\n
\r\n
\r\n
[1]> NIL\r\n
\r\n
[2]> 
--- expect-file-escaped temp/$globvar.dat
(SETQ KEPT 5)\r\n
