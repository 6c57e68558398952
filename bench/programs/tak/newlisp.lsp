(define (tak x y z) (if (< y x) (tak (tak (- x 1) y z) (tak (- y 1) z x) (tak (- z 1) x y)) z))
(dotimes (k 249) (tak 18 12 6))
(println (tak 18 12 6))
(exit)
