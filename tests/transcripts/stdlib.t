# The standard library tarvo.lib: every definition, its edge cases and its errors.
=== predicates: NULL NOT ATOM LISTP NUMBERP ZEROP EVENP ODDP
--- workdir
--- input
(LIST (NULL NIL) (NULL ()) (NULL 'NIL) (NULL 0) (NULL "") (NOT NIL) (NOT T) (NOT 0))
(LIST (ATOM 'A) (ATOM 5) (ATOM "s") (ATOM #\a) (ATOM T) (ATOM NIL) (ATOM '(1)) (ATOM '+))
(LIST (LISTP NIL) (LISTP '(1 2)) (LISTP 'A) (LISTP 5) (LISTP "ab") (LISTP 'NIL))
(LIST (NUMBERP 1) (NUMBERP 1/2) (NUMBERP 1.5) (NUMBERP 'A) (NUMBERP "1") (NUMBERP #\1) (NUMBERP NIL))
(LIST (ZEROP 0) (ZEROP 0.0) (ZEROP 0/5) (ZEROP 1) (ZEROP (- 0 1)) (ZEROP 1/2))
(LIST (EVENP 0) (EVENP 2) (EVENP 7) (EVENP (- 0 4)) (EVENP (- 0 3)) (EVENP 32767) (EVENP 32768))
(LIST (ODDP 0) (ODDP 1) (ODDP (- 0 1)) (ODDP 32767) (ODDP 32768))
(ZEROP 'A)
(EVENP 1/2)
(ODDP 1.0)
(EVENP "2")
(NULL)
--- output
tarvo.lib Loaded


[1]> (T T T NIL NIL T NIL NIL)

[2]> (T T T T T T NIL T)

[3]> (T T NIL NIL NIL NIL)

[4]> (T T T NIL NIL NIL NIL)

[5]> (T T T NIL NIL NIL)

[6]> (T T NIL T NIL NIL T)

[7]> (NIL T T T NIL)

[8]> 
Error : Numeric type Expected
?..> 
Error : FIXNUM Expected
?..> 
Error : FIXNUM Expected
?..> 
Error : FIXNUM Expected
?..> 
Error : Too few params
?..> 
=== list utilities: LENGTH APPEND REVERSE NTH LAST MEMBER ASSOC
--- workdir
--- input
(LIST (LENGTH NIL) (LENGTH '(A)) (LENGTH '(A (B C) D)))
(LIST (APPEND NIL NIL) (APPEND '(1) NIL) (APPEND NIL '(2)) (APPEND '(1 2) '(3 4)) (APPEND '((A)) '((B))))
(LIST (REVERSE NIL) (REVERSE '(1)) (REVERSE '(1 (2 3) 4)) (REVAPPEND '(2 1) '(3)))
(LIST (NTH 0 NIL) (NTH 0 '(A B C)) (NTH 2 '(A B C)) (NTH 3 '(A B C)))
(LIST (LAST NIL) (LAST '(A)) (LAST '(A B C)) (LAST '(A (B C))))
(LIST (MEMBER 'B '(A B C)) (MEMBER 'Z '(A B C)) (MEMBER 'A NIL) (MEMBER T '(1 T 2)) (MEMBER 2 '(1 2 3)))
(LIST (ASSOC 'B '((A 1) (B 2) (B 3))) (ASSOC 'Z '((A 1))) (ASSOC 'A NIL))
(LIST (CADR '(1 2 3)) (CDDR '(1 2 3)) (CAAR '((1) 2)) (CADDR '(1 2 3)) (CADR NIL))
(SETQ L '(3 4))
(SETQ M (APPEND '(1 2) L))
(EQ (CDDR M) L)
L
(LENGTH 5)
(LAST 'A)
(APPEND 5 '(1))
(NTH 'A '(1))
--- output
tarvo.lib Loaded


[1]> (0 1 3)

[2]> (() (1) (2) (1 2 3 4) ((A) (B)))

[3]> (() (1) (4 (2 3) 1) (1 2 3))

[4]> (() A C ())

[5]> (() (A) (C) ((B C)))

[6]> ((B C) NIL NIL (T 2) NIL)

[7]> ((B 2) NIL NIL)

[8]> (2 (3) 1 3 ())

[9]> (3 4)

[10]> (1 2 3 4)

[11]> NIL

[12]> (3 4)

[13]> 
Error : Parameter of CDR must be a list
?..> 
Error : Parameter of CDR must be a list
?..> 
Error : Parameter of CAR must be a list
?..> 
Error : Numeric type Expected
?..> 
=== arithmetic helpers: ABS MAX MIN EXPT GCD
--- workdir
--- input
(LIST (ABS 5) (ABS (- 0 5)) (ABS 0) (ABS (- 0 1/2)) (ABS (- 0 2.5)) (ABS 32768))
(LIST (MAX 3) (MAX 1 5 3) (MAX (- 0 3) (- 0 1)) (MAX 1 2.0) (MAX 2 2.0) (MAX 1/2 1/3))
(LIST (MIN 3) (MIN 1 5 3) (MIN (- 0 3) (- 0 1)) (MIN 1 0.5) (MIN 1/2 1/3))
(LIST (EXPT 2 0) (EXPT 2 1) (EXPT 2 10) (EXPT 3 5) (EXPT (- 0 2) 3) (EXPT 2 15) (EXPT 2 16))
(LIST (EXPT 2 (- 0 1)) (EXPT 2 (- 0 3)) (EXPT 1/2 3) (EXPT 2.0 3) (EXPT 2.0 (- 0 1)) (EXPT 0 0))
(LIST (GCD 12 18) (GCD 18 12) (GCD 17 5) (GCD 0 0) (GCD 7 0) (GCD 0 (- 0 7)) (GCD (- 0 4) 6) (GCD 32768 6))
(MAX 1 'A)
(MIN "a")
(MAX)
(ABS 'A)
(EXPT 2 1/2)
(EXPT 0 (- 0 1))
(GCD 1/2 4)
(GCD 4 1.5)
--- output
tarvo.lib Loaded


[1]> (5 5 0 1/2  2.500000000000000E+000 -32768)

[2]> (3 5 -1  2.000000000000000E+000 2 1/2)

[3]> (3 1 -3  5.000000000000000E-001 1/3)

[4]> (1 2 1024 243 -8 -32768 0)

[5]> (1/2 1/8 1/8  8.000000000000000E+000  5.000000000000000E-001 1)

[6]> (6 6 1 0 7 7 2 2)

[7]> 
Error : Numeric type Expected
?..> 
Error : Numeric type Expected
?..> 
Error : Too few params
?..> 
Error : Numeric type Expected
?..> 
Error : FIXNUM Expected
?..> 
Error : Zero division
?..> 
Error : FIXNUM Expected
?..> 
Error : FIXNUM Expected
?..> 
=== higher-order helpers: MAPCAR FILTER REDUCE
--- workdir
--- input
(DEFUN SQUARE (X) (* X X))
(SETQ N 10)
(DEFUN ADD-N (X) (+ X N))
(LIST (MAPCAR 'SQUARE '(1 2 3)) (MAPCAR 'SQUARE NIL) (MAPCAR 'CAR '((A) (B))) (MAPCAR 'ADD-N '(1 2)) (MAPCAR 'LIST '(A B)))
(LIST (FILTER 'ODDP '(1 2 3 4 5)) (FILTER 'ODDP NIL) (FILTER 'NUMBERP '(A 1 "b" 2/3)) (FILTER 'NULL '(1 2)))
(LIST (REDUCE '+ '(1 2 3)) (REDUCE '+ '(1 2 3) 10) (REDUCE '- '(10 1 2)) (REDUCE '+ '(7)) (REDUCE '+ NIL) (REDUCE '+ NIL 0))
(LIST (REDUCE 'MAX '(3 9 2)) (REDUCE 'APPEND '((1) (2 3) (4))) (REDUCE 'GCD '(12 18 8)))
(SETQ F (LAMBDA (ACC X) (+ ACC (* X X))))
(REDUCE F '(1 2 3) 0)
(MAPCAR (LAMBDA (X) (LIST X X)) '(1 2))
(MAPCAR 'SQUARE '(1 A))
(FILTER 'EVENP '(2 1/2))
(REDUCE '+ '(1 A))
(MAPCAR 'NO-SUCH '(1))
--- output
tarvo.lib Loaded


[1]> SQUARE

[2]> 10

[3]> ADD-N

[4]> ((1 4 9) () (A B) (11 12) ((A) (B)))

[5]> ((1 3 5) () (1 2/3) ())

[6]> (6 16 7 7 NIL 0)

[7]> (9 (1 2 3 4) 2)

[8]> ANONYM:

[9]> 14

[10]> ((1 1) (2 2))

[11]> 
Error : Numeric type for * Expected
?..> 
Error : FIXNUM Expected
?..> 
Error : Numeric type for + Expected
?..> 
Error : Undefined function NO-SUCH
?..> 
=== control macros: WHEN UNLESS AND OR
--- workdir
--- input
(SETQ X 5)
(LIST (WHEN (> X 1) 'BIG) (WHEN (< X 1) 'SMALL) (WHEN T) (UNLESS (< X 1) 'NOT-SMALL) (UNLESS (> X 1) 'X) (UNLESS NIL))
(WHEN (> X 1) (PRINT 'ONE) (PRINT 'TWO) 'THREE)
(UNLESS (> X 1) (PRINT 'NEVER))
(LIST (AND) (AND 1) (AND 1 2 3) (AND 1 NIL 3) (AND NIL))
(LIST (OR) (OR 1) (OR NIL 2 3) (OR NIL NIL) (OR '() 'NIL 4))
(AND (PRINT 'A) NIL (PRINT 'NEVER))
(OR (PRINT 'ONCE) (PRINT 'NEVER))
(OR (PROGN-FREE) 1)
(WHEN (CAR 5) 1)
--- output
tarvo.lib Loaded


[1]> 5

[2]> (BIG NIL NIL NOT-SMALL NIL NIL)

[3]> ONE
TWO
THREE

[4]> NIL

[5]> (T 1 3 NIL ())

[6]> (NIL 1 2 () 4)

[7]> A
NIL

[8]> ONCE


[9]> 
Error : Undefined function PROGN-FREE
?..> 
Error : Parameter of CAR must be a list
?..> 
=== the library's own names never capture the caller's variables
--- workdir
--- input
(SETQ TEST 'T1)
(SETQ BODY 'B1)
(SETQ FORMS 'F1)
(SETQ L '(9))
(SETQ ACC 100)
(LIST (WHEN TEST BODY) (UNLESS NIL FORMS) (AND TEST BODY FORMS) (OR NIL FORMS) (LENGTH L) (MAX ACC 1))
(DEFUN SEES-L (E) (LIST E L))
(MAPCAR 'SEES-L '(1 2))
(DEFUN ADD-ACC (A B) (+ A B ACC))
(REDUCE 'ADD-ACC '(1 2 3))
(LIST TEST BODY FORMS L ACC)
--- output
tarvo.lib Loaded


[1]> T1

[2]> B1

[3]> F1

[4]> (9)

[5]> 100

[6]> (B1 F1 F1 F1 1 100)

[7]> SEES-L

[8]> ((1 (9)) (2 (9)))

[9]> ADD-ACC

[10]> 206

[11]> (T1 B1 F1 (9) 100)

[12]> 
=== long lists: 3000 elements through the list and higher-order functions; sums wrap at 16 bits
--- workdir
--- input
(SETQ BIG NIL)
(DOTIMES (I 3000) (SETQ BIG (CONS I BIG)))
(LIST (LENGTH BIG) (CAR (LAST BIG)) (NTH 2999 BIG) (LENGTH (APPEND BIG BIG)) (CAR (REVERSE BIG)))
(LIST (LENGTH (MAPCAR 'ODDP BIG)) (LENGTH (FILTER 'ODDP BIG)) (REDUCE '+ BIG) (REDUCE 'MAX BIG) (REDUCE 'MIN BIG))
(MEMBER 'X BIG)
--- output
tarvo.lib Loaded


[1]> ()

[2]> NIL

[3]> (3000 0 0 6000 0)

[4]> (3000 1500 -23484 2999 0)

[5]> NIL

[6]> 
