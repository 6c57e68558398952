# FORMAT: directives, the three destinations, and OCTAL.
=== destination T: x=~D~% with 5 writes x=5, the line end of ~%, the final line end; the result is NIL
--- session


[1]> (FORMAT T "x=~D~%" 5)
x=5

NIL

[2]> 
=== ~O writes base 8 and nothing for 0; ~~ writes one ~; a lone ~ at the end stands for itself
--- session


[1]> (FORMAT T "~O ~O" 8 0)
10 
NIL

[2]> (FORMAT T "~O|~~|100%~" 255)
377|~|100%~
NIL

[3]> 
=== ~S writes the printed form, ~A a character, ~E a float, ~D an integer
--- session


[1]> (FORMAT T "~S ~A ~E ~D" "str" #\a 1.5 12)
"str" a  1.500000000000000E+000 12
NIL

[2]> (FORMAT T "~S|~S|~S" (A (B)) X #\b)
(A (B))|X|#\b
NIL

[3]> 
=== an unknown directive consumes its argument; directive letters are upper case
--- session


[1]> (FORMAT T "~X~D" 1 2)
2
NIL

[2]> (FORMAT T "~d~D" 1 2)
2
NIL

[3]> 
=== a directive with no argument left writes nothing; ~A ~D ~E ~O of another type write the printed form
--- session


[1]> (FORMAT T "[~D][~S]" 1)
[1][]
NIL

[2]> (FORMAT T "~A ~D ~E ~O" "s" 2.5 7 X)
"s"  2.500000000000000E+000 7 X
NIL

[3]> (FORMAT T "no directives")
no directives
NIL

[4]> (FORMAT T "")

NIL

[5]> 
=== OCTAL of negative numbers: the remainders become bytes
--- session


[1]> (EVAL (LIST (QUOTE FORMAT) T "~O ~O ~O ~O" (- 0 1) (- 0 8) (- 0 9) (- 0 32767)))
255 2550 255255 249249249249249
NIL

[2]> 
=== destination NIL: the result is the first form of the text; the temporary file takes one stream id for all
--- session


[1]> (FORMAT NIL "~D" 42)
42

[2]> (FORMAT NIL "HELLO WORLD")
HELLO

[3]> (FORMAT NIL "(~D ~D)" 1 2)
(1 2)

[4]> (FORMAT NIL "~S" "s")
"s"

[5]> (OPEN "after.txt" :DIRECTION :OUTPUT)
STREAM02

[6]> 
--- expect-file $cmdo.txt
"s"
=== destination NIL with no form in the text yields nothing; the keyboard input goes on unharmed
--- session


[1]> (FORMAT NIL "")


[2]> (FORMAT NIL "~D" 7)(+ 1 2)
7

| [3]> 3

[4]> 
=== a stream destination: through a built form; a stream name written directly is no stream
--- session


[1]> (SETQ S (OPEN "report.txt" :DIRECTION :OUTPUT))
STREAM01

[2]> (FORMAT STREAM01 "x")

Error : Function FORMAT: File ID Expected
?..> (FORMAT S "x")

Error : Function FORMAT: File ID Expected
?..> (EVAL (LIST (QUOTE FORMAT) S "Total: ~D~%Items: ~S" 3 (QUOTE (A B C))))
NIL

[3]> (EVAL (LIST (QUOTE FORMAT) S "end"))
NIL

[4]> (CLOSE S)
NIL

[5]> 
--- expect-file report.txt
Total: 3
Items: (A B C)
end
=== FORMAT's errors
--- session


[1]> (FORMAT)

Error : Function FORMAT: Parameters Expected
?..> (FORMAT 5 "x")

Error : Function FORMAT: File ID Expected
?..> (FORMAT T)

Error : Function FORMAT: STRING Expected
?..> (FORMAT T 5)

Error : Function FORMAT: STRING Expected
?..> (FORMAT T X)

Error : Function FORMAT: STRING Expected
?..> (+ 1 2)
3

[2]> 
