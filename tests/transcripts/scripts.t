# The font and keyboard scripts.
=== LOAD-FONT writes the script, saves the image and ends with exit code 10
--- input
(SETQ A 1)
(LOAD-FONT 'CP850) (SETQ A 2)
--- exit 10
--- output


[1]> 1

[2]> 
--- expect-file temp/script.bat
.\fonts\glyphset .\fonts\CP850.fnt
xkeyb .\fonts\CP850.key
--- expect-file temp/$globvar.dat
(SETQ A 1)
=== LOAD-FONT takes a name computed at run time
--- input
(LOAD-FONT (MAKE-SYMBOL "cp437"))
--- exit 10
--- output


[1]> 
--- expect-file temp/script.bat
.\fonts\glyphset .\fonts\CP437.fnt
xkeyb .\fonts\CP437.key
=== LOAD-FONT refuses what is not a plain font name and writes no script
--- input
(LOAD-FONT)
(LOAD-FONT "CP850")
(LOAD-FONT 'CP850XYZW)
(LOAD-FONT (MAKE-SYMBOL "A&B"))
(LOAD-FONT (MAKE-SYMBOL "..\X"))
(LOAD-FONT 5)
(LOAD-FONT NOSUCH)
'STILL-HERE
--- output


[1]> 
Error : Function LOAD-FONT: Parameters Expected
?..> 
Error : Function LOAD-FONT: Identifier Expected
?..> 
Error : Function LOAD-FONT: Invalid font name CP850XYZW (at most 8 letters, digits, _ or -)
?..> 
Error : Function LOAD-FONT: Invalid font name A&B (at most 8 letters, digits, _ or -)
?..> 
Error : Function LOAD-FONT: Invalid font name ..\X (at most 8 letters, digits, _ or -)
?..> 
Error : Function LOAD-FONT: Identifier Expected
?..> 
Error : Undefined name NOSUCH

Error : Function LOAD-FONT: Identifier Expected
?..> STILL-HERE

[2]> 
=== UNLOAD-FONT writes its script in the working folder and leaves the value alone
--- input
'X
(UNLOAD-FONT)
--- output


[1]> X

[2]> X

[3]> 
--- expect-file script.bat
glyphset -r
xkeyb /U
=== UNLOAD-KEYB ignores its arguments and replaces an older script
--- file script.bat
glyphset -r
xkeyb /U
--- input
7
(UNLOAD-KEYB 1 2)
--- output


[1]> 7

[2]> 7

[3]> 
--- expect-file script.bat
xkeyb /U
=== a script that cannot be written is reported and the session goes on
--- file script.bat/keep
x
--- input
(UNLOAD-KEYB)
'GOES-ON
--- output


[1]> 
Error : The script script.bat cannot be written: script.bat: Is a directory
?..> GOES-ON

[2]> 
