# The standard library tarvo.lib: every definition, its edge cases and its errors.
=== predicates: NULL NOT ATOM LISTP NUMBERP ZEROP EVENP ODDP
--- workdir
--- session
tarvo.lib Loaded


[1]> (LIST (NULL NIL) (NULL ()) (NULL 'NIL) (NULL 0) (NULL "") (NOT NIL) (NOT T) (NOT 0))
(T T T NIL NIL T NIL NIL)

[2]> (LIST (ATOM 'A) (ATOM 5) (ATOM "s") (ATOM #\a) (ATOM T) (ATOM NIL) (ATOM '(1)) (ATOM '+))
(T T T T T T NIL T)

[3]> (LIST (LISTP NIL) (LISTP '(1 2)) (LISTP 'A) (LISTP 5) (LISTP "ab") (LISTP 'NIL))
(T T NIL NIL NIL NIL)

[4]> (LIST (NUMBERP 1) (NUMBERP 1/2) (NUMBERP 1.5) (NUMBERP 'A) (NUMBERP "1") (NUMBERP #\1) (NUMBERP NIL))
(T T T NIL NIL NIL NIL)

[5]> (LIST (ZEROP 0) (ZEROP 0.0) (ZEROP 0/5) (ZEROP 1) (ZEROP (- 0 1)) (ZEROP 1/2))
(T T T NIL NIL NIL)

[6]> (LIST (EVENP 0) (EVENP 2) (EVENP 7) (EVENP (- 0 4)) (EVENP (- 0 3)) (EVENP 32767) (EVENP 32768))
(T T NIL T NIL NIL T)

[7]> (LIST (ODDP 0) (ODDP 1) (ODDP (- 0 1)) (ODDP 32767) (ODDP 32768))
(NIL T T T NIL)

[8]> (ZEROP 'A)

Error : Numeric type Expected
?..> (EVENP 1/2)

Error : FIXNUM Expected
?..> (ODDP 1.0)

Error : FIXNUM Expected
?..> (EVENP "2")

Error : FIXNUM Expected
?..> (NULL)

Error : Too few params
?..> 
=== list utilities: LENGTH APPEND REVERSE NTH LAST MEMBER ASSOC
--- workdir
--- session
tarvo.lib Loaded


[1]> (LIST (LENGTH NIL) (LENGTH '(A)) (LENGTH '(A (B C) D)))
(0 1 3)

[2]> (LIST (APPEND NIL NIL) (APPEND '(1) NIL) (APPEND NIL '(2)) (APPEND '(1 2) '(3 4)) (APPEND '((A)) '((B))))
(() (1) (2) (1 2 3 4) ((A) (B)))

[3]> (LIST (REVERSE NIL) (REVERSE '(1)) (REVERSE '(1 (2 3) 4)) (REVAPPEND '(2 1) '(3)))
(() (1) (4 (2 3) 1) (1 2 3))

[4]> (LIST (NTH 0 NIL) (NTH 0 '(A B C)) (NTH 2 '(A B C)) (NTH 3 '(A B C)))
(() A C ())

[5]> (LIST (LAST NIL) (LAST '(A)) (LAST '(A B C)) (LAST '(A (B C))))
(() (A) (C) ((B C)))

[6]> (LIST (MEMBER 'B '(A B C)) (MEMBER 'Z '(A B C)) (MEMBER 'A NIL) (MEMBER T '(1 T 2)) (MEMBER 2 '(1 2 3)))
((B C) NIL NIL (T 2) NIL)

[7]> (LIST (ASSOC 'B '((A 1) (B 2) (B 3))) (ASSOC 'Z '((A 1))) (ASSOC 'A NIL))
((B 2) NIL NIL)

[8]> (LIST (CADR '(1 2 3)) (CDDR '(1 2 3)) (CAAR '((1) 2)) (CADDR '(1 2 3)) (CADR NIL))
(2 (3) 1 3 ())

[9]> (SETQ L '(3 4))
(3 4)

[10]> (SETQ M (APPEND '(1 2) L))
(1 2 3 4)

[11]> (EQ (CDDR M) L)
NIL

[12]> L
(3 4)

[13]> (LENGTH 5)

Error : Parameter of CDR must be a list
?..> (LAST 'A)

Error : Parameter of CDR must be a list
?..> (APPEND 5 '(1))

Error : Parameter of CAR must be a list
?..> (NTH 'A '(1))

Error : Numeric type Expected
?..> 
=== arithmetic helpers: ABS MAX MIN EXPT GCD
--- workdir
--- session
tarvo.lib Loaded


[1]> (LIST (ABS 5) (ABS (- 0 5)) (ABS 0) (ABS (- 0 1/2)) (ABS (- 0 2.5)) (ABS 32768))
(5 5 0 1/2  2.500000000000000E+000 -32768)

[2]> (LIST (MAX 3) (MAX 1 5 3) (MAX (- 0 3) (- 0 1)) (MAX 1 2.0) (MAX 2 2.0) (MAX 1/2 1/3))
(3 5 -1  2.000000000000000E+000 2 1/2)

[3]> (LIST (MIN 3) (MIN 1 5 3) (MIN (- 0 3) (- 0 1)) (MIN 1 0.5) (MIN 1/2 1/3))
(3 1 -3  5.000000000000000E-001 1/3)

[4]> (LIST (EXPT 2 0) (EXPT 2 1) (EXPT 2 10) (EXPT 3 5) (EXPT (- 0 2) 3) (EXPT 2 15) (EXPT 2 16))
(1 2 1024 243 -8 -32768 0)

[5]> (LIST (EXPT 2 (- 0 1)) (EXPT 2 (- 0 3)) (EXPT 1/2 3) (EXPT 2.0 3) (EXPT 2.0 (- 0 1)) (EXPT 0 0))
(1/2 1/8 1/8  8.000000000000000E+000  5.000000000000000E-001 1)

[6]> (LIST (GCD 12 18) (GCD 18 12) (GCD 17 5) (GCD 0 0) (GCD 7 0) (GCD 0 (- 0 7)) (GCD (- 0 4) 6) (GCD 32768 6))
(6 6 1 0 7 7 2 2)

[7]> (MAX 1 'A)

Error : Numeric type Expected
?..> (MIN "a")

Error : Numeric type Expected
?..> (MAX)

Error : Too few params
?..> (ABS 'A)

Error : Numeric type Expected
?..> (EXPT 2 1/2)

Error : FIXNUM Expected
?..> (EXPT 0 (- 0 1))

Error : Zero division
?..> (GCD 1/2 4)

Error : FIXNUM Expected
?..> (GCD 4 1.5)

Error : FIXNUM Expected
?..> 
=== higher-order helpers: MAPCAR FILTER REDUCE
--- workdir
--- session
tarvo.lib Loaded


[1]> (DEFUN SQUARE (X) (* X X))
SQUARE

[2]> (SETQ N 10)
10

[3]> (DEFUN ADD-N (X) (+ X N))
ADD-N

[4]> (LIST (MAPCAR 'SQUARE '(1 2 3)) (MAPCAR 'SQUARE NIL) (MAPCAR 'CAR '((A) (B))) (MAPCAR 'ADD-N '(1 2)) (MAPCAR 'LIST '(A B)))
((1 4 9) () (A B) (11 12) ((A) (B)))

[5]> (LIST (FILTER 'ODDP '(1 2 3 4 5)) (FILTER 'ODDP NIL) (FILTER 'NUMBERP '(A 1 "b" 2/3)) (FILTER 'NULL '(1 2)))
((1 3 5) () (1 2/3) ())

[6]> (LIST (REDUCE '+ '(1 2 3)) (REDUCE '+ '(1 2 3) 10) (REDUCE '- '(10 1 2)) (REDUCE '+ '(7)) (REDUCE '+ NIL) (REDUCE '+ NIL 0))
(6 16 7 7 NIL 0)

[7]> (LIST (REDUCE 'MAX '(3 9 2)) (REDUCE 'APPEND '((1) (2 3) (4))) (REDUCE 'GCD '(12 18 8)))
(9 (1 2 3 4) 2)

[8]> (SETQ F (LAMBDA (ACC X) (+ ACC (* X X))))
ANONYM:

[9]> (REDUCE F '(1 2 3) 0)
14

[10]> (MAPCAR (LAMBDA (X) (LIST X X)) '(1 2))
((1 1) (2 2))

[11]> (MAPCAR 'SQUARE '(1 A))

Error : Numeric type for * Expected
?..> (FILTER 'EVENP '(2 1/2))

Error : FIXNUM Expected
?..> (REDUCE '+ '(1 A))

Error : Numeric type for + Expected
?..> (MAPCAR 'NO-SUCH '(1))

Error : Undefined function NO-SUCH
?..> 
=== control macros: WHEN UNLESS AND OR
--- workdir
--- session
tarvo.lib Loaded


[1]> (SETQ X 5)
5

[2]> (LIST (WHEN (> X 1) 'BIG) (WHEN (< X 1) 'SMALL) (WHEN T) (UNLESS (< X 1) 'NOT-SMALL) (UNLESS (> X 1) 'X) (UNLESS NIL))
(BIG NIL NIL NOT-SMALL NIL NIL)

[3]> (WHEN (> X 1) (PRINT 'ONE) (PRINT 'TWO) 'THREE)
ONE
TWO
THREE

[4]> (UNLESS (> X 1) (PRINT 'NEVER))
NIL

[5]> (LIST (AND) (AND 1) (AND 1 2 3) (AND 1 NIL 3) (AND NIL))
(T 1 3 NIL ())

[6]> (LIST (OR) (OR 1) (OR NIL 2 3) (OR NIL NIL) (OR '() 'NIL 4))
(NIL 1 2 () 4)

[7]> (AND (PRINT 'A) NIL (PRINT 'NEVER))
A
NIL

[8]> (OR (PRINT 'ONCE) (PRINT 'NEVER))
ONCE


[9]> (OR (PROGN-FREE) 1)

Error : Undefined function PROGN-FREE
?..> (WHEN (CAR 5) 1)

Error : Parameter of CAR must be a list
?..> 
=== the library's own names never capture the caller's variables
--- workdir
--- session
tarvo.lib Loaded


[1]> (SETQ TEST 'T1)
T1

[2]> (SETQ BODY 'B1)
B1

[3]> (SETQ FORMS 'F1)
F1

[4]> (SETQ L '(9))
(9)

[5]> (SETQ ACC 100)
100

[6]> (LIST (WHEN TEST BODY) (UNLESS NIL FORMS) (AND TEST BODY FORMS) (OR NIL FORMS) (LENGTH L) (MAX ACC 1))
(B1 F1 F1 F1 1 100)

[7]> (DEFUN SEES-L (E) (LIST E L))
SEES-L

[8]> (MAPCAR 'SEES-L '(1 2))
((1 (9)) (2 (9)))

[9]> (DEFUN ADD-ACC (A B) (+ A B ACC))
ADD-ACC

[10]> (REDUCE 'ADD-ACC '(1 2 3))
206

[11]> (LIST TEST BODY FORMS L ACC)
(T1 B1 F1 (9) 100)

[12]> 
=== long lists: 3000 elements through the list and higher-order functions; sums wrap at 16 bits
--- workdir
--- session
tarvo.lib Loaded


[1]> (SETQ BIG NIL)
()

[2]> (DOTIMES (I 3000) (SETQ BIG (CONS I BIG)))
NIL

[3]> (LIST (LENGTH BIG) (CAR (LAST BIG)) (NTH 2999 BIG) (LENGTH (APPEND BIG BIG)) (CAR (REVERSE BIG)))
(3000 0 0 6000 0)

[4]> (LIST (LENGTH (MAPCAR 'ODDP BIG)) (LENGTH (FILTER 'ODDP BIG)) (REDUCE '+ BIG) (REDUCE 'MAX BIG) (REDUCE 'MIN BIG))
(3000 1500 -23484 2999 0)

[5]> (MEMBER 'X BIG)
NIL

[6]> 
