(DEFUN D (N) (IF (= N 0) 0 (+ 1 (D (- N 1)))))
(DOTIMES (K 1499) (D 10000))
(D 10000)
