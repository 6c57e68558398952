(with-temp-buffer
  (dotimes (i 1000) (dotimes (j 167) (insert (format "line %d %d\n" i j))))
  (dotimes (i 1000) (dotimes (j 167) (insert "a line of text\n")))
  (dotimes (i 1000) (dotimes (j 166) (prin1 (list i j) (current-buffer)) (insert "\n")))
  (let ((coding-system-for-write 'binary)) (write-region nil nil "output.txt" t 'quiet)))
(princ "DONE\n")
