; files.lsp: writing and reading a file with streams and FORMAT.
;
; How to run it: copy this file into the working folder, start tarvo there
; and type
;     (LOAD 'files.lsp)
;     (DEMO)
; DEMO writes the file scores.txt in the working folder, shows it line by
; line, adds up its numbers and keeps the whole table in table.txt. An
; output stream adds to the end of an existing file, so a second (DEMO)
; finds the table twice in scores.txt.
;
; What it shows: OPEN for output and for input, CLOSE, FORMAT to a stream,
; READ-LINE and READ up to the end of a file (they yield NIL there), WRITE
; with :STREAM, DO loops, and FORMAT with NIL, which yields a value.

(SETQ SCORES '((ANNA 12) (BORIS 7) (CARLA 15)))

; One line per entry, such as ANNA 12. The arguments of FORMAT are taken as
; written, so the call is built as a list that holds the stream and the
; values, and run with EVAL. The stream is closed at the end: that is when
; the text is sure to be on the disk.
(DEFUN SAVE-SCORES (OUT)
  (LET ()
    (DOLIST (ENTRY SCORES)
      (EVAL (LIST 'FORMAT OUT "~S ~D" (CAR ENTRY) (CADR ENTRY))))
    (CLOSE OUT)))

; Writes every line of the stream IN on the screen; yields the number of
; lines. READ-LINE yields a string without its line end, NIL at the end.
(DEFUN SHOW-LINES (IN)
  (DO ((LINE (READ-LINE IN) (READ-LINE IN))
       (COUNT 0 (+ COUNT 1)))
      ((NULL LINE) (LET () (CLOSE IN) COUNT))
    (WRITE-LINE LINE)))

; READ takes one form at a time from the stream: a name, then a number.
; The steps of DO run in the order written, so SUM takes the number that
; follows the name before NAME takes the next name.
(DEFUN ADD-SCORES (IN)
  (DO ((SUM 0 (+ SUM (READ IN)))
       (NAME (READ IN) (READ IN)))
      ((NULL NAME) (LET () (CLOSE IN) SUM))
    NIL))

(DEFUN DEMO ()
  (LET ((LINES 0) (SUM 0) (TABLE-FILE NIL))
    (SAVE-SCORES (OPEN "scores.txt" :DIRECTION :OUTPUT))
    (WRITE-LINE "scores.txt holds:")
    (SETQ LINES (SHOW-LINES (OPEN "scores.txt")))
    (SETQ SUM (ADD-SCORES (OPEN "scores.txt")))
    (EVAL (LIST 'FORMAT T "~D lines, ~D points in all, ~O in octal." LINES SUM SUM))
    (SETQ TABLE-FILE (OPEN "table.txt" :DIRECTION :OUTPUT))
    (WRITE SCORES :STREAM TABLE-FILE)
    (CLOSE TABLE-FILE)
    (FORMAT NIL "(~D ~D)" 1 2)))

; Reads back the first form of table.txt: the whole list in one READ.
(DEFUN LOAD-TABLE ()
  (LET ((IN (OPEN "table.txt")) (TABLE NIL))
    (SETQ TABLE (READ IN))
    (CLOSE IN)
    TABLE))
