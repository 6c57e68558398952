(define (d n) (if (= n 0) 0 (+ 1 (d (- n 1)))))
(define (repeat k) (if (> k 0) (begin (d 10000) (repeat (- k 1)))))
(repeat 1499)
(display (d 10000)) (newline)
