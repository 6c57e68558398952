; define-macro receives its arguments unevaluated; each call builds the
; expansion with list and evaluates it.
(define-macro (add-to mv md) (eval (list 'setq mv (list '+ mv md))))
(define-macro (when-positive mt mb) (eval (list 'if (list '> mt 0) mb nil)))
(define-macro (clamp mx mlim) (eval (list 'if (list '> mx mlim) mlim mx)))
(define (run-macro n) (let ((s 0) (c 0) (m 0)) (dotimes (i n) (add-to s 1) (when-positive (- i 5) (add-to c 2)) (setq m (clamp i 50))) (+ s (+ c m))))
(define (run-macros k) (let ((r 0)) (dotimes (j k) (setq r (run-macro 1000))) r))
(println (run-macros 800))
(exit)
