(define (fib n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))
(define (repeat k) (if (> k 0) (begin (fib 23) (repeat (- k 1)))))
(repeat 199)
(display (fib 23)) (newline)
