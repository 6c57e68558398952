(define (tak x y z) (if (< y x) (tak (tak (- x 1) y z) (tak (- y 1) z x) (tak (- z 1) x y)) z))
(define (repeat k) (if (> k 0) (begin (tak 18 12 6) (repeat (- k 1)))))
(repeat 249)
(display (tak 18 12 6)) (newline)
