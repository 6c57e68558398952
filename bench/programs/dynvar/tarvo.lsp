; A function body is one list form: IF returns the free variable.
(DEFUN READER () (IF T X X))
(DEFUN CALLER (X) (LET () (DOTIMES (I 30000) (READER) (READER) (READER) (READER) (READER)) X))
(DOTIMES (K 99) (CALLER 7))
(CALLER 7)
