; catch without a symbol returns the value given to throw; throw goes to the
; innermost catch, which here is the only one.
(define (check-limit x n) (if (> x n) (throw x) nil))
(define (scan-list l n) (dolist (x l) (check-limit x n)))
(define (search-limit l n) (catch (begin (dotimes (p 3) (scan-list l n)) 0)))
(setq numbers '(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19))
(define (run-catch k) (let ((r 0)) (dotimes (j k) (setq r 0) (dotimes (i 25) (setq r (+ r (search-limit numbers i))))) r))
(println (run-catch 15000))
(exit)
