; An arithmetic expression tree evaluated by an interpreter written in the
; dialect: dispatch by TYPE-OF and EQ in COND, variables in an association list.
(DEFUN VAR-VALUE (NAME ENV) (IF ENV (IF (EQ (CAR (CAR ENV)) NAME) (CAR (CDR (CAR ENV))) (VAR-VALUE NAME (CDR ENV))) 0))
(DEFUN EVAL-EXPR (E ENV)
  (COND ((EQ (TYPE-OF E) 'FIXNUM) E)
        ((EQ (TYPE-OF E) 'ATOM) (VAR-VALUE E ENV))
        ((EQ (CAR E) 'ADD) (+ (EVAL-EXPR (CAR (CDR E)) ENV) (EVAL-EXPR (CAR (CDR (CDR E))) ENV)))
        ((EQ (CAR E) 'SUB) (- (EVAL-EXPR (CAR (CDR E)) ENV) (EVAL-EXPR (CAR (CDR (CDR E))) ENV)))
        ((EQ (CAR E) 'MUL) (* (EVAL-EXPR (CAR (CDR E)) ENV) (EVAL-EXPR (CAR (CDR (CDR E))) ENV)))
        ((EQ (CAR E) 'NEG) (- 0 (EVAL-EXPR (CAR (CDR E)) ENV)))
        (T 0)))
(SETQ EXPR '(ADD (MUL X (SUB Y 3)) (SUB (MUL (ADD Z 2) W) (NEG (ADD X (MUL Y 2))))))
(DEFUN RUN-INTERP (N) (LET ((R 0)) (DOTIMES (K N) (DOTIMES (I 100) (SETQ R (EVAL-EXPR EXPR (LIST (LIST 'W 5) (LIST 'Z 4) (LIST 'Y I) (LIST 'X 7)))))) R))
(RUN-INTERP 1000)
