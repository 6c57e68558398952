(DEFUN FIB (N) (IF (< N 2) N (+ (FIB (- N 1)) (FIB (- N 2)))))
(DOTIMES (K 199) (FIB 23))
(FIB 23)
