; guess.lsp: guess the number, a first game.
;
; How to run it: copy this file into the working folder (the folder that
; holds tarvo.lib), start tarvo there and type
;     (LOAD 'guess.lsp)
;     (PLAY)
; Then type a whole number and press Enter at each question. Each PLAY
; picks another number.
;
; What it shows: DEFUN, LET, LOOP and RETURN, COND, reading a form from the
; keyboard with READ, writing text with WRITE-LINE and numbers with FORMAT,
; RANDOM, and WHEN, AND and NUMBERP from tarvo.lib.

; The answer to one guess, as a line of text. A COND clause holds a test and
; one value form; forms after the second are ignored.
(DEFUN HINT (GUESS SECRET)
  (COND ((< GUESS SECRET) "Too small.")
        ((> GUESS SECRET) "Too big.")
        (T "Right!")))

; FORMAT takes its arguments as written, so (FORMAT T "~D" TRIES) would
; print the symbol TRIES. Building the call as a list and running it with
; EVAL puts the value of TRIES into the form.
(DEFUN SAY-NUMBER (TEXT N)
  (EVAL (LIST 'FORMAT T TEXT N)))

(DEFUN PLAY ()
  (LET ((SECRET (+ 1 (RANDOM 100)))
        (TRIES 0)
        (GUESS 0))
    (WRITE-LINE "I am thinking of a number from 1 to 100.")
    (LOOP
      (WRITE-LINE "Your guess?")
      (SETQ GUESS (READ))
      (COND ((NULL GUESS) (RETURN))           ; the input has ended
            ((NUMBERP GUESS) (SETQ TRIES (+ TRIES 1)))
            (T (WRITE-LINE "Please type a number.")))
      (WHEN (NUMBERP GUESS) (WRITE-LINE (HINT GUESS SECRET)))
      (WHEN (AND (NUMBERP GUESS) (= GUESS SECRET)) (RETURN)))
    (IF (NULL GUESS)
        (WRITE-LINE "Bye.")
        (SAY-NUMBER "Found! Number of guesses: ~D" TRIES))
    TRIES))
