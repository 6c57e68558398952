(defvar *x* 0)
;; Bare symbols in a DOTIMES body would be go tags, so the reads sit in a PROGN.
(defun reader () (dotimes (i 30000) (progn *x* *x* *x* *x* *x*)))
(defun caller (*x*) (reader) *x*)
(dotimes (k 99) (caller 7))
(print (caller 7))
