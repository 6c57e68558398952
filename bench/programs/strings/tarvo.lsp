; Strings through COERCE: each word's name (SYMBOL-NAME) becomes a list of
; characters, reversed and made lower case via their codes, a string again,
; and a symbol (MAKE-SYMBOL, which folds to upper case) that is EQ to the word
; when the word is a palindrome. STRING= takes literal strings only, so a
; computed string is compared through a built call.
(SETQ WORDS '(APPLE LEVEL RADAR BANANA KAYAK CHERRY ROTOR MANGO CIVIC PEACH))
(DEFUN LOWER-CHAR (C) (LET ((N (COERCE C 'FIXNUM))) (IF (< N 91) (COERCE (+ N 32) 'CHAR) C)))
(DEFUN REVERSE-LOWER (CHARS ACC) (IF CHARS (REVERSE-LOWER (CDR CHARS) (CONS (LOWER-CHAR (CAR CHARS)) ACC)) ACC))
(DEFUN CODE-SUM (CHARS) (IF CHARS (+ (COERCE (CAR CHARS) 'FIXNUM) (CODE-SUM (CDR CHARS))) 0))
(DEFUN WORD-SCORE (W)
  (LET* ((NAME (SYMBOL-NAME W))
         (REV (COERCE (REVERSE-LOWER (COERCE NAME 'LST) NIL) 'STRING))
         (BACK (MAKE-SYMBOL REV)))
    (+ (IF (EQ BACK W) 1000 0) (+ (IF (EVAL (LIST 'STRING= REV "ananab")) 100 0) (CODE-SUM (COERCE REV 'LST))))))
(DEFUN SCORE-WORDS (L) (IF L (+ (WORD-SCORE (CAR L)) (SCORE-WORDS (CDR L))) 0))
(DEFUN RUN-STRINGS (N) (LET ((R 0)) (DOTIMES (K N) (SETQ R (SCORE-WORDS WORDS))) R))
(RUN-STRINGS 25000)
