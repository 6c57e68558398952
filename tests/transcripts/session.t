# The read-eval-print loop, the prompt and the error markers.
=== values are printed after the prompt, each followed by the next prompt
--- input
(QUOTE A)
'(A B) 'NIL NIL T
--- output


[1]> A

[2]> (A B)

[3]> NIL

[4]> ()

[5]> T

[6]> 
