; expert.lsp: a small rule-based expert system that names an animal.
;
; How to run it: copy this file into the working folder, start tarvo there
; and type
;     (LOAD 'expert.lsp)
;     (IDENTIFY)
; Answer each question with YES or NO and press Enter. (WHY) then shows what
; the system was told, and (LEARN 'OWL '(HAS-FEATHERS FLIES HUNTS AT-NIGHT))
; adds a rule in front of the others.
;
; What it shows: knowledge kept as data (lists of symbols), ASSOC and
; MEMBER-style searching, remembering answers in a list, recursion, CATCH
; and THROW to stop a search early, DOLIST, and tarvo.lib's CADR and WHEN.

; Each rule: an animal and the features it must have, all of them. The
; rules are tried in order, so a more particular animal comes before a more
; general one (the penguin before the sparrow).
(SETQ RULES
  '((PENGUIN (HAS-FEATHERS SWIMS CANNOT-FLY))
    (EAGLE   (HAS-FEATHERS FLIES HUNTS))
    (SPARROW (HAS-FEATHERS FLIES))
    (DOLPHIN (HAS-FINS BREATHES-AIR))
    (SHARK   (HAS-FINS HUNTS))
    (CAT     (HAS-FUR PURRS))
    (DOG     (HAS-FUR BARKS))))

; What the user has said so far: a list of (FEATURE T) and (FEATURE NIL).
(SETQ FACTS NIL)

; Is the feature true? Each question is asked once; the answer is kept.
(DEFUN ASK (FEATURE)
  (LET ((KNOWN (ASSOC FEATURE FACTS)))
    (IF KNOWN
        (CADR KNOWN)
        (REMEMBER FEATURE (QUESTION FEATURE)))))

; Writes the question and reads the answer: T for YES, NIL for anything else.
(DEFUN QUESTION (FEATURE)
  (LET ()
    (EVAL (LIST 'FORMAT T "~S? (YES or NO)" FEATURE))
    (EQ (READ) 'YES)))

(DEFUN REMEMBER (FEATURE ANSWER)
  (LET ()
    (SETQ FACTS (CONS (LIST FEATURE ANSWER) FACTS))
    ANSWER))

; T when every feature of the list is true. It stops at the first false one,
; so no needless question is asked.
(DEFUN ALL-TRUE (FEATURES)
  (COND ((NULL FEATURES) T)
        ((ASK (CAR FEATURES)) (ALL-TRUE (CDR FEATURES)))
        (T 'NIL)))

; Tries the rules in order; THROW leaves the DOLIST at the first rule that
; holds.
(DEFUN IDENTIFY ()
  (LET ((ANIMAL 'UNKNOWN))
    (SETQ FACTS NIL)
    (SETQ ANIMAL
      (CATCH 'FOUND
        (DOLIST (RULE RULES)
          (WHEN (ALL-TRUE (CADR RULE)) (THROW 'FOUND (CAR RULE))))
        'UNKNOWN))
    (IF (EQ ANIMAL 'UNKNOWN)
        (WRITE-LINE "I do not know this animal. Teach me with LEARN.")
        (EVAL (LIST 'FORMAT T "The animal is: ~S" ANIMAL)))
    ANIMAL))

; The answers given, the oldest first.
(DEFUN WHY () (REVERSE FACTS))

; A new rule, tried before the others.
(DEFUN LEARN (ANIMAL FEATURES)
  (LET ()
    (SETQ RULES (CONS (LIST ANIMAL FEATURES) RULES))
    ANIMAL))
