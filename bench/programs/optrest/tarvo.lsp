; Calls of functions with an &OPTIONAL parameter (given and left out) and
; with &REST parameters (empty, one and several rest arguments).
(DEFUN SCALE (X &OPTIONAL F) (IF F (* X F) X))
(DEFUN ADD-REST (X &REST R) (IF R (+ X (ADD-LIST R)) X))
(DEFUN ADD-LIST (L) (IF L (+ (CAR L) (ADD-LIST (CDR L))) 0))
(DEFUN COUNT-ARGS (&REST R) (IF R (+ 1 (COUNT-REST (CDR R))) 0))
(DEFUN COUNT-REST (L) (IF L (+ 1 (COUNT-REST (CDR L))) 0))
(DEFUN STEP-ONCE (I)
  (+ (SCALE I) (+ (SCALE I 3) (+ (ADD-REST I) (+ (ADD-REST 1 I) (+ (ADD-REST 1 2 3 I) (COUNT-ARGS I 2 3 4)))))))
(DEFUN RUN-OPTREST (N) (LET ((R 0)) (DOTIMES (K N) (DOTIMES (I 100) (SETQ R (STEP-ONCE I)))) R))
(RUN-OPTREST 5000)
