; The loops of DO and DO* as named lets, the form do takes when expanded
; (tinyscheme's do makes a new symbol at every expansion and runs out of
; memory here). The steps of DO* are made one after the other by let*.
(define (sum-below n) (let ((c 0)) (let loop ((s 0) (i 0)) (if (= i n) (+ s c) (begin (set! c (+ c 1)) (loop (+ s i) (+ i 1)))))))
(define (even-sum n) (let loop ((i 0) (j 0) (s 0)) (if (>= i n) s (let* ((i2 (+ i 1)) (j2 (* i2 2)) (s2 (+ s j2))) (loop i2 j2 s2)))))
(define (run-do n) (let loop ((k 0) (r '())) (if (< k n) (loop (+ k 1) (list (sum-below 200) (even-sum 100))) r)))
(display (run-do 20000)) (newline)
