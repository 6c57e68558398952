(defun d (n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(dotimes (k 1499) (d 10000))
(print (d 10000))
