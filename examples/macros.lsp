; macros.lsp: a short tutorial on macros.
;
; How to run it: read this file from the top; then copy it into the working
; folder, start tarvo there, type (LOAD 'macros.lsp) and try the forms that
; the comments show. The values given are what tarvo prints.
;
; Lesson 1. A function gets the values of its arguments; a macro gets the
; argument forms as they were written, and its body builds a new form, the
; expansion, which is then evaluated in place of the call.
;     (SHOW (+ 1 2))        prints ((+ 1 2) IS 3)
(DEFMACRO SHOW (%FORM)
  (LIST 'LIST (LIST 'QUOTE %FORM) ''IS %FORM))

; Lesson 2. Backquote writes the expansion as a template: a comma puts in
; the value of a variable, comma-at splices in the elements of a list.
; In this dialect a comma only puts in the values of the names inside it;
; nothing is called: with X bound to 5, `(A ,(+ X 1)) is (A (+ 5 1)). To put
; in a computed value, compute it first with LET and put in the variable.
;     (SETQ N 3)
;     (REPEAT N (PRINC 'HI))     prints HIHIHI, and the value NIL follows
; (DOTIMES runs its body once even for a count of 0, so REPEAT does too.)
(DEFMACRO REPEAT (%COUNT &REST %BODY)
  `(DOTIMES (%I ,%COUNT) ,@%BODY))

; Lesson 3. A macro can give the dialect a new loop. WHILE runs its body as
; long as the test is true.
;     (SETQ I 0)
;     (WHILE (< I 3) (PRINT I) (SETQ I (+ I 1)))     prints 0, 1 and 2
(DEFMACRO WHILE (%TEST &REST %BODY)
  `(LOOP (IF ,%TEST NIL (RETURN)) ,@%BODY))

; Lesson 4. A macro can change a variable named in the call, which no
; function can: a function only sees the value.
;     (SETQ COUNTER 41)
;     (INCF COUNTER)            is 42, and COUNTER is 42 now
(DEFMACRO INCF (%PLACE)
  `(SETQ ,%PLACE (+ ,%PLACE 1)))

; Lesson 5. Names of parameters matter. Variables are dynamically scoped,
; and the expansion is evaluated while the macro's own parameters are still
; bound. A parameter named like a variable of the caller hides it:
;     (SETQ PLACE 1)
;     (BAD-INCF PLACE)          Error : Numeric type for + Expected
; The expansion is (SETQ PLACE (+ PLACE 1)), and inside it PLACE is the
; macro's parameter, whose value is the symbol PLACE. That is why the macros
; here, and those of tarvo.lib, name their parameters with a leading %:
; keep such names for macros and do not use them for your own variables.
(DEFMACRO BAD-INCF (PLACE)
  `(SETQ ,PLACE (+ ,PLACE 1)))

; Lesson 6. There is no command that shows an expansion, but a macro whose
; body calls a function can be looked at through that function.
;     (SWAP-EXPANSION 'A 'B)    is (LET ((%TMP A)) (SETQ A B) (SETQ B %TMP))
;     (SETQ A 1)  (SETQ B 2)  (SWAP A B)  (LIST A B)    is (2 1)
(DEFUN SWAP-EXPANSION (%A %B)
  `(LET ((%TMP ,%A)) (SETQ ,%A ,%B) (SETQ ,%B %TMP)))
(DEFMACRO SWAP (%A %B) (SWAP-EXPANSION %A %B))

; Lesson 7. The expansion is made again at every call, so a macro body that
; prints something prints it each time the call is evaluated.
;     (DOTIMES (K 2) (NOISY K))     prints EXPANDING, 0, EXPANDING, 1
(DEFMACRO NOISY (%FORM)
  (LET ()
    (PRINT 'EXPANDING)
    `(PRINT ,%FORM)))
