(defun sum-below (n) (let ((c 0)) (do ((s 0 (+ s i)) (i 0 (+ i 1))) ((= i n) (+ s c)) (setq c (+ c 1)))))
(defun even-sum (n) (do* ((i 0 (+ i 1)) (j 0 (* i 2)) (s 0 (+ s j))) ((>= i n) s) nil))
(defun run-do (n) (let ((r nil)) (dotimes (k n) (setq r (list (sum-below 200) (even-sum 100)))) r))
(print (run-do 20000))
