# FORMAT: directives, the three destinations, and OCTAL.
=== destination T: x=~D~% with 5 writes x=5, the line end of ~%, the final line end; the result is NIL
--- input
(FORMAT T "x=~D~%" 5)
--- output


[1]> x=5

NIL

[2]> 
=== ~O writes base 8 and nothing for 0; ~~ writes one ~; a lone ~ at the end stands for itself
--- input
(FORMAT T "~O ~O" 8 0)
(FORMAT T "~O|~~|100%~" 255)
--- output


[1]> 10 
NIL

[2]> 377|~|100%~
NIL

[3]> 
=== ~S writes the printed form, ~A a character, ~E a float, ~D an integer
--- input
(FORMAT T "~S ~A ~E ~D" "str" #\a 1.5 12)
(FORMAT T "~S|~S|~S" (A (B)) X #\b)
--- output


[1]> "str" a  1.500000000000000E+000 12
NIL

[2]> (A (B))|X|#\b
NIL

[3]> 
=== an unknown directive consumes its argument; directive letters are upper case
--- input
(FORMAT T "~X~D" 1 2)
(FORMAT T "~d~D" 1 2)
--- output


[1]> 2
NIL

[2]> 2
NIL

[3]> 
=== a directive with no argument left writes nothing; ~A ~D ~E ~O of another type write the printed form
--- input
(FORMAT T "[~D][~S]" 1)
(FORMAT T "~A ~D ~E ~O" "s" 2.5 7 X)
(FORMAT T "no directives")
(FORMAT T "")
--- output


[1]> [1][]
NIL

[2]> "s"  2.500000000000000E+000 7 X
NIL

[3]> no directives
NIL

[4]> 
NIL

[5]> 
=== OCTAL of negative numbers: the remainders become bytes
--- input
(EVAL (LIST (QUOTE FORMAT) T "~O ~O ~O ~O" (- 0 1) (- 0 8) (- 0 9) (- 0 32767)))
--- output


[1]> 255 2550 255255 249249249249249
NIL

[2]> 
=== destination NIL: the result is the first form of the text; the temporary file takes one stream id for all
--- input
(FORMAT NIL "~D" 42)
(FORMAT NIL "HELLO WORLD")
(FORMAT NIL "(~D ~D)" 1 2)
(FORMAT NIL "~S" "s")
(OPEN "after.txt" :DIRECTION :OUTPUT)
--- output


[1]> 42

[2]> HELLO

[3]> (1 2)

[4]> "s"

[5]> STREAM02

[6]> 
--- expect-file $cmdo.txt
"s"
=== destination NIL with no form in the text yields nothing; the keyboard input goes on unharmed
--- input
(FORMAT NIL "")
(FORMAT NIL "~D" 7)(+ 1 2)
--- output


[1]> 

[2]> 7

[3]> 3

[4]> 
=== a stream destination: through a built form; a stream name written directly is no stream
--- input
(SETQ S (OPEN "report.txt" :DIRECTION :OUTPUT))
(FORMAT STREAM01 "x")
(FORMAT S "x")
(EVAL (LIST (QUOTE FORMAT) S "Total: ~D~%Items: ~S" 3 (QUOTE (A B C))))
(EVAL (LIST (QUOTE FORMAT) S "end"))
(CLOSE S)
--- output


[1]> STREAM01

[2]> 
Error : Function FORMAT: File ID Expected
?..> 
Error : Function FORMAT: File ID Expected
?..> NIL

[3]> NIL

[4]> NIL

[5]> 
--- expect-file report.txt
Total: 3
Items: (A B C)
end
=== FORMAT's errors
--- input
(FORMAT)
(FORMAT 5 "x")
(FORMAT T)
(FORMAT T 5)
(FORMAT T X)
(+ 1 2)
--- output


[1]> 
Error : Function FORMAT: Parameters Expected
?..> 
Error : Function FORMAT: File ID Expected
?..> 
Error : Function FORMAT: STRING Expected
?..> 
Error : Function FORMAT: STRING Expected
?..> 
Error : Function FORMAT: STRING Expected
?..> 3

[2]> 
