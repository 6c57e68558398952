; Every parameter may be left out (nil); (args) is the list of the arguments
; beyond the named parameters.
(define (scale x f) (if f (* x f) x))
(define (add-rest x) (let ((r (args))) (if r (+ x (add-list r)) x)))
(define (add-list l) (if l (+ (first l) (add-list (rest l))) 0))
(define (count-args) (let ((r (args))) (if r (+ 1 (count-rest (rest r))) 0)))
(define (count-rest l) (if l (+ 1 (count-rest (rest l))) 0))
(define (step-once i)
  (+ (scale i) (+ (scale i 3) (+ (add-rest i) (+ (add-rest 1 i) (+ (add-rest 1 2 3 i) (count-args i 2 3 4)))))))
(define (run-optrest n) (let ((r 0)) (dotimes (k n) (dotimes (i 100) (setq r (step-once i)))) r))
(println (run-optrest 5000))
(exit)
