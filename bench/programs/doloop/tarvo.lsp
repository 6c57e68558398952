; DO and DO* loops that count and accumulate. In the DO, S comes before I so
; that its step reads the I of the pass just run whether steps are made one
; after the other or all at once.
(DEFUN SUM-BELOW (N) (LET ((C 0)) (DO ((S 0 (+ S I)) (I 0 (+ I 1))) ((= I N) (+ S C)) (SETQ C (+ C 1)))))
(DEFUN EVEN-SUM (N) (DO* ((I 0 (+ I 1)) (J 0 (* I 2)) (S 0 (+ S J))) ((>= I N) S) NIL))
(DEFUN RUN-DO (N) (LET ((R NIL)) (DOTIMES (K N) (SETQ R (LIST (SUM-BELOW 200) (EVEN-SUM 100)))) R))
(RUN-DO 20000)
