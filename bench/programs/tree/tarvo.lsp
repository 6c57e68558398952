; A Fibonacci-shaped tree built with LIST, (LEFT DEPTH RIGHT) at each inner
; node and FIXNUM leaves, then walked for its leaves, depth and node sum.
(DEFUN MAKE-TREE (D) (IF (< D 2) D (LIST (MAKE-TREE (- D 1)) D (MAKE-TREE (- D 2)))))
(DEFUN INNER-P (TR) (EQ (TYPE-OF TR) 'LST))
(DEFUN LEAVES (TR) (IF (INNER-P TR) (+ (LEAVES (CAR TR)) (LEAVES (CAR (CDR (CDR TR))))) 1))
(DEFUN TREE-DEPTH (TR) (IF (INNER-P TR) (LET ((A (TREE-DEPTH (CAR TR))) (B (TREE-DEPTH (CAR (CDR (CDR TR)))))) (IF (> A B) (+ A 1) (+ B 1))) 0))
(DEFUN NODE-SUM (TR) (IF (INNER-P TR) (+ (CAR (CDR TR)) (+ (NODE-SUM (CAR TR)) (NODE-SUM (CAR (CDR (CDR TR)))))) TR))
(DEFUN RUN-TREE (N) (LET ((R NIL)) (DOTIMES (K N) (LET ((TR (MAKE-TREE 14))) (SETQ R (LIST (LEAVES TR) (TREE-DEPTH TR) (NODE-SUM TR))))) R))
(RUN-TREE 1000)
