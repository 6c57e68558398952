; The escape continuation of the running search stands for the catch tag.
(define found #f)
(define (check-limit x n) (if (> x n) (found x) #f))
(define (scan-list l n) (for-each (lambda (x) (check-limit x n)) l))
(define (search-limit l n)
  (call-with-current-continuation
    (lambda (k) (set! found k) (let loop ((p 0)) (if (< p 3) (begin (scan-list l n) (loop (+ p 1))))) 0)))
(define numbers '(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19))
(define (run-catch k)
  (let outer ((j 0) (r 0))
    (if (< j k) (outer (+ j 1) (let inner ((i 0) (r 0)) (if (< i 25) (inner (+ i 1) (+ r (search-limit numbers i))) r))) r)))
(display (run-catch 15000)) (newline)
