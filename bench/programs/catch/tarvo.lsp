; THROW out of a function called from DOLIST inside DOTIMES inside CATCH:
; the first element above a limit, or 0 when there is none.
(DEFUN CHECK-LIMIT (X N) (IF (> X N) (THROW 'FOUND X) NIL))
(DEFUN SCAN-LIST (L N) (DOLIST (X L) (CHECK-LIMIT X N)))
(DEFUN SEARCH-LIMIT (L N) (CATCH 'FOUND (DOTIMES (P 3) (SCAN-LIST L N)) 0))
(SETQ NUMBERS '(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19))
(DEFUN RUN-CATCH (K) (LET ((R 0)) (DOTIMES (J K) (SETQ R 0) (DOTIMES (I 25) (SETQ R (+ R (SEARCH-LIMIT NUMBERS I))))) R))
(RUN-CATCH 15000)
