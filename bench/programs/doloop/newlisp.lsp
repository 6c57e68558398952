; The loops of DO and DO*, written with until and sequential setq.
(define (sum-below n) (let ((c 0)) (let ((s 0) (i 0)) (until (= i n) (setq c (+ c 1)) (setq s (+ s i) i (+ i 1))) (+ s c))))
(define (even-sum n) (let ((i 0) (j 0) (s 0)) (until (>= i n) (setq i (+ i 1) j (* i 2) s (+ s j))) s))
(define (run-do n) (let ((r '())) (dotimes (k n) (setq r (list (sum-below 200) (even-sum 100)))) r))
(println (run-do 20000))
(exit)
