(define (fib n) (if (< n 2) n (+ (fib (- n 1)) (fib (- n 2)))))
(dotimes (k 199) (fib 23))
(println (fib 23))
(exit)
