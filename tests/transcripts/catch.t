# CATCH and THROW: the non-local exit.
=== a THROW abandons the work between it and its CATCH
--- session


[1]> (CATCH 'A (+ 1 (THROW 'A 5)))
5

[2]> (CATCH 'A (PRINT 1) (THROW 'A 2) (PRINT 3))
1
2

[3]> (CATCH 'A (DOTIMES (I 10) (IF (= I 3) (THROW 'A I) NIL)))
3

[4]> 
=== without a THROW the value is the last body form, or the tag itself
--- session


[1]> (CATCH 'A 1 2)
2

[2]> (CATCH 'A)
A

[3]> (CATCH 'A (HELP))
A

[4]> 
=== a THROW reaches through called functions
--- session


[1]> (DEFUN FIND (X L) (IF L (IF (EQ X (CAR L)) (THROW 'FOUND L) (FIND X (CDR L))) NIL))
FIND

[2]> (CATCH 'FOUND (FIND 'C '(A B C D)))
(C D)

[3]> (CATCH 'FOUND (FIND 'Z '(A B C D)))
()

[4]> 
=== a THROW to a tag no CATCH is running throws nothing and evaluation goes on
--- session


[1]> (CATCH 'A (THROW 'B 1) 7)
7

[2]> (CATCH 'A (THROW 'B (PRINT 'NOT-EVALUATED)) 7)
7

[3]> (CATCH 'A 1)
1

[4]> (THROW 'A 2)
1

[5]> (THROW 5 1)
1

[6]> (CATCH 'A (THROW 5 1) (THROW '(A) 2) 3)
3

[7]> 
=== the innermost CATCH of the tag receives the value; an outer one goes on
--- session


[1]> (CATCH 'A (CATCH 'A (THROW 'A 1)) 2)
2

[2]> (CATCH 'A (LIST (CATCH 'A (THROW 'A 1)) 2))
(1 2)

[3]> (CATCH 'B (LIST (CATCH 'A (THROW 'B 1)) 2))

Error : NULL type thrown
?..> 
=== a THROW crossing an inner CATCH, or carrying no value, reports NULL type thrown
--- session


[1]> (CATCH 'B (CATCH 'A (THROW 'B 1)))

Error : NULL type thrown
?..> (CATCH 'A (THROW 'A (HELP)))

Error : NULL type thrown
?..> (CATCH 'A (THROW 'A 4))
4

[2]> 
=== tags match by text: a string reaches a symbol's CATCH, but a CATCH tag must be a symbol
--- session


[1]> (CATCH 'A (THROW "A" 9))
9

[2]> (CATCH 'A (THROW "a" 9) 8)
8

[3]> (CATCH "A" 1)

Error : Function CATCH: atom Expected
?..> (CATCH 5 1)

Error : Function CATCH: atom Expected
?..> (SETQ TAG 'DYN)
DYN

[4]> (CATCH TAG (THROW 'DYN 6))
6

[5]> 
=== missing arguments
--- session


[1]> (CATCH)

Error : Function CATCH: Parameter Expected
?..> (THROW)

Error : Function THROW: Parameter Expected
?..> (CATCH 'A (THROW 'A))

Error : Function THROW: Parameter Expected
?..> (CATCH 'A (THROW 'B))
A

[2]> (CATCH 'A 1)
1

[3]> 
=== errors in the tag, the value or the body end the CATCH and remove its entry
--- session


[1]> (CATCH (CAR 1) 2)

Error : Parameter of CAR must be a list
?..> (CATCH 'A (CAR 1) (PRINT 'NO))

Error : Parameter of CAR must be a list
?..> (THROW 'A 1)


[2]> (CATCH 'A (THROW 'A (CAR 1)))

Error : Parameter of CAR must be a list
?..> (CATCH 'A (THROW (CAR 1) 2))

Error : Parameter of CAR must be a list
?..> (CATCH 'A 3)
3

[3]> 
=== a THROW inside the value form of another THROW
--- session


[1]> (CATCH 'A (CATCH 'B (THROW 'A (THROW 'B 1))))
1

[2]> (CATCH 'B (CATCH 'A (THROW 'A (THROW 'B 1))))

Error : NULL type thrown
?..> 
