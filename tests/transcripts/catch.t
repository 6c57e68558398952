# CATCH and THROW: the non-local exit.
=== a THROW abandons the work between it and its CATCH
--- input
(CATCH 'A (+ 1 (THROW 'A 5)))
(CATCH 'A (PRINT 1) (THROW 'A 2) (PRINT 3))
(CATCH 'A (DOTIMES (I 10) (IF (= I 3) (THROW 'A I) NIL)))
--- output


[1]> 5

[2]> 1
2

[3]> 3

[4]> 
=== without a THROW the value is the last body form, or the tag itself
--- input
(CATCH 'A 1 2)
(CATCH 'A)
(CATCH 'A (HELP))
--- output


[1]> 2

[2]> A

[3]> A

[4]> 
=== a THROW reaches through called functions
--- input
(DEFUN FIND (X L) (IF L (IF (EQ X (CAR L)) (THROW 'FOUND L) (FIND X (CDR L))) NIL))
(CATCH 'FOUND (FIND 'C '(A B C D)))
(CATCH 'FOUND (FIND 'Z '(A B C D)))
--- output


[1]> FIND

[2]> (C D)

[3]> ()

[4]> 
=== a THROW to a tag no CATCH is running throws nothing and evaluation goes on
--- input
(CATCH 'A (THROW 'B 1) 7)
(CATCH 'A (THROW 'B (PRINT 'NOT-EVALUATED)) 7)
(CATCH 'A 1)
(THROW 'A 2)
(THROW 5 1)
(CATCH 'A (THROW 5 1) (THROW '(A) 2) 3)
--- output


[1]> 7

[2]> 7

[3]> 1

[4]> 1

[5]> 1

[6]> 3

[7]> 
=== the innermost CATCH of the tag receives the value; an outer one goes on
--- input
(CATCH 'A (CATCH 'A (THROW 'A 1)) 2)
(CATCH 'A (LIST (CATCH 'A (THROW 'A 1)) 2))
(CATCH 'B (LIST (CATCH 'A (THROW 'B 1)) 2))
--- output


[1]> 2

[2]> (1 2)

[3]> 
Error : NULL type thrown
?..> 
=== a THROW crossing an inner CATCH, or carrying no value, reports NULL type thrown
--- input
(CATCH 'B (CATCH 'A (THROW 'B 1)))
(CATCH 'A (THROW 'A (HELP)))
(CATCH 'A (THROW 'A 4))
--- output


[1]> 
Error : NULL type thrown
?..> 
Error : NULL type thrown
?..> 4

[2]> 
=== tags match by text: a string reaches a symbol's CATCH, but a CATCH tag must be a symbol
--- input
(CATCH 'A (THROW "A" 9))
(CATCH 'A (THROW "a" 9) 8)
(CATCH "A" 1)
(CATCH 5 1)
(SETQ TAG 'DYN)
(CATCH TAG (THROW 'DYN 6))
--- output


[1]> 9

[2]> 8

[3]> 
Error : Function CATCH: atom Expected
?..> 
Error : Function CATCH: atom Expected
?..> DYN

[4]> 6

[5]> 
=== missing arguments
--- input
(CATCH)
(THROW)
(CATCH 'A (THROW 'A))
(CATCH 'A (THROW 'B))
(CATCH 'A 1)
--- output


[1]> 
Error : Function CATCH: Parameter Expected
?..> 
Error : Function THROW: Parameter Expected
?..> 
Error : Function THROW: Parameter Expected
?..> A

[2]> 1

[3]> 
=== errors in the tag, the value or the body end the CATCH and remove its entry
--- input
(CATCH (CAR 1) 2)
(CATCH 'A (CAR 1) (PRINT 'NO))
(THROW 'A 1)
(CATCH 'A (THROW 'A (CAR 1)))
(CATCH 'A (THROW (CAR 1) 2))
(CATCH 'A 3)
--- output


[1]> 
Error : Parameter of CAR must be a list
?..> 
Error : Parameter of CAR must be a list
?..> 

[2]> 
Error : Parameter of CAR must be a list
?..> 
Error : Parameter of CAR must be a list
?..> 3

[3]> 
=== a THROW inside the value form of another THROW
--- input
(CATCH 'A (CATCH 'B (THROW 'A (THROW 'B 1))))
(CATCH 'B (CATCH 'A (THROW 'A (THROW 'B 1))))
--- output


[1]> 1

[2]> 
Error : NULL type thrown
?..> 
