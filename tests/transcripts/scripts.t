# The font and keyboard scripts.
=== LOAD-FONT writes the script, saves the image and ends with exit code 10
--- session


[1]> (SETQ A 1)
1

[2]> (LOAD-FONT 'CP850) (SETQ A 2)
--- exit 10
--- expect-file temp/script.bat
.\fonts\glyphset .\fonts\CP850.fnt
xkeyb .\fonts\CP850.key
--- expect-file temp/$globvar.dat
(SETQ A 1)
=== LOAD-FONT takes a name computed at run time
--- session


[1]> (LOAD-FONT (MAKE-SYMBOL "cp437"))
--- exit 10
--- expect-file temp/script.bat
.\fonts\glyphset .\fonts\CP437.fnt
xkeyb .\fonts\CP437.key
=== LOAD-FONT refuses what is not a plain font name and writes no script
--- session


[1]> (LOAD-FONT)

Error : Function LOAD-FONT: Parameters Expected
?..> (LOAD-FONT "CP850")

Error : Function LOAD-FONT: Identifier Expected
?..> (LOAD-FONT 'CP850XYZW)

Error : Function LOAD-FONT: Invalid font name CP850XYZW (at most 8 letters, digits, _ or -)
?..> (LOAD-FONT (MAKE-SYMBOL "A&B"))

Error : Function LOAD-FONT: Invalid font name A&B (at most 8 letters, digits, _ or -)
?..> (LOAD-FONT (MAKE-SYMBOL "..\X"))

Error : Function LOAD-FONT: Invalid font name ..\X (at most 8 letters, digits, _ or -)
?..> (LOAD-FONT 5)

Error : Function LOAD-FONT: Identifier Expected
?..> (LOAD-FONT NOSUCH)

Error : Undefined name NOSUCH

Error : Function LOAD-FONT: Identifier Expected
?..> 'STILL-HERE
STILL-HERE

[2]> 
=== UNLOAD-FONT writes its script in the working folder and leaves the value alone
--- session


[1]> 'X
X

[2]> (UNLOAD-FONT)
X

[3]> 
--- expect-file script.bat
glyphset -r
xkeyb /U
=== UNLOAD-KEYB ignores its arguments and replaces an older script
--- file script.bat
glyphset -r
xkeyb /U
--- session


[1]> 7
7

[2]> (UNLOAD-KEYB 1 2)
7

[3]> 
--- expect-file script.bat
xkeyb /U
=== a script that cannot be written is reported and the session goes on
--- file script.bat/keep
x
--- session


[1]> (UNLOAD-KEYB)

Error : The script script.bat cannot be written: script.bat: Is a directory
?..> 'GOES-ON
GOES-ON

[2]> 
