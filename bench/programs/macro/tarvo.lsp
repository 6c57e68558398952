; Macros defined by DEFMACRO and called in a loop; each call builds its
; expansion with LIST and runs it. The macros' parameter names differ from
; the caller's variables, which the expansions name.
(DEFMACRO ADD-TO (MV MD) (LIST 'SETQ MV (LIST '+ MV MD)))
(DEFMACRO WHEN-POSITIVE (MT MB) (LIST 'IF (LIST '> MT 0) MB NIL))
(DEFMACRO CLAMP (MX MLIM) (LIST 'IF (LIST '> MX MLIM) MLIM MX))
(DEFUN RUN-MACRO (N) (LET ((S 0) (C 0) (M 0)) (DOTIMES (I N) (ADD-TO S 1) (WHEN-POSITIVE (- I 5) (ADD-TO C 2)) (SETQ M (CLAMP I 50))) (+ S (+ C M))))
(DEFUN RUN-MACROS (K) (LET ((R 0)) (DOTIMES (J K) (SETQ R (RUN-MACRO 1000))) R))
(RUN-MACROS 800)
