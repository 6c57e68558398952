# The programs of examples/, loaded as a newcomer would and driven with scripted input.
=== guess.lsp: a game won after a wrong entry, then a second game; the number is the same at every start
--- workdir
--- copy examples/guess.lsp
--- session
tarvo.lib Loaded


[1]> (LOAD 'guess.lsp)
GUESS.LSP Loaded
T

[2]> (PLAY)
I am thinking of a number from 1 to 100.
Your guess?
<<50
Too small.
Your guess?
<<seventy
Please type a number.
Your guess?
<<70 60 69
Too big.
Your guess?
Too small.
Your guess?
Right!
Found! Number of guesses: 4
4

[3]> (PLAY)
I am thinking of a number from 1 to 100.
Your guess?
<<78
Right!
Found! Number of guesses: 1
1

[4]> 
=== guess.lsp: the end of the input ends the game
--- workdir
--- copy examples/guess.lsp
--- session
tarvo.lib Loaded


[1]> (LOAD 'guess.lsp)
GUESS.LSP Loaded
T

[2]> (PLAY)
I am thinking of a number from 1 to 100.
Your guess?
<<10
Too small.
Your guess?
Bye.
1

[3]> 
=== expert.lsp: identifies, explains, fails, learns and identifies the new animal
--- workdir
--- copy examples/expert.lsp
--- session
tarvo.lib Loaded


[1]> (LOAD 'expert.lsp)
EXPERT.LSP Loaded
T

[2]> (IDENTIFY)
HAS-FEATHERS? (YES or NO)
<<YES
SWIMS? (YES or NO)
<<NO
FLIES? (YES or NO)
<<YES
HUNTS? (YES or NO)
<<YES
The animal is: EAGLE
EAGLE

[3]> (WHY)
((HAS-FEATHERS T) (SWIMS NIL) (FLIES T) (HUNTS T))

[4]> (IDENTIFY)
HAS-FEATHERS? (YES or NO)
<<NO
HAS-FINS? (YES or NO)
<<NO
HAS-FUR? (YES or NO)
<<YES
PURRS? (YES or NO)
<<NO
BARKS? (YES or NO)
<<NO
I do not know this animal. Teach me with LEARN.
UNKNOWN

[5]> (LEARN 'OWL '(HAS-FEATHERS FLIES HUNTS AT-NIGHT))
OWL

[6]> (IDENTIFY)
HAS-FEATHERS? (YES or NO)
<<YES YES YES YES
FLIES? (YES or NO)
HUNTS? (YES or NO)
AT-NIGHT? (YES or NO)
The animal is: OWL
OWL

[7]> 
=== files.lsp: writes, shows, adds up and reads back its files; a second run appends
--- workdir
--- copy examples/files.lsp
--- session
tarvo.lib Loaded


[1]> (LOAD 'files.lsp)
FILES.LSP Loaded
T

[2]> (DEMO)
scores.txt holds:
ANNA 12
BORIS 7
CARLA 15
3 lines, 34 points in all, 42 in octal.
(1 2)

[3]> (CADR (ASSOC 'BORIS (LOAD-TABLE)))
7

[4]> (DEMO)
scores.txt holds:
ANNA 12
BORIS 7
CARLA 15
ANNA 12
BORIS 7
CARLA 15
6 lines, 68 points in all, 104 in octal.
(1 2)

[5]> 
--- expect-file scores.txt
ANNA 12
BORIS 7
CARLA 15
ANNA 12
BORIS 7
CARLA 15
--- expect-file table.txt
((ANNA 12) (BORIS 7) (CARLA 15))
((ANNA 12) (BORIS 7) (CARLA 15))
=== macros.lsp: every form its comments show gives what they say
--- workdir
--- copy examples/macros.lsp
--- session
tarvo.lib Loaded


[1]> (LOAD 'macros.lsp)
MACROS.LSP Loaded
T

[2]> (SHOW (+ 1 2))
((+ 1 2) IS 3)

[3]> (SETQ N 3)
3

[4]> (REPEAT N (PRINC 'HI))
HIHIHINIL

[5]> (SETQ I 0)
0

[6]> (WHILE (< I 3) (PRINT I) (SETQ I (+ I 1)))
0
1
2
3

[7]> (SETQ COUNTER 41)
41

[8]> (INCF COUNTER)
42

[9]> COUNTER
42

[10]> (SETQ PLACE 1)
1

[11]> (BAD-INCF PLACE)

Error : Numeric type for + Expected
?..> (SWAP-EXPANSION 'A 'B)
(LET ((%TMP A)) (SETQ A B) (SETQ B %TMP))

[12]> (SETQ A 1)  (SETQ B 2)  (SWAP A B)  (LIST A B)
1

| [13]> 2

| [14]> 1

| [15]> (2 1)

[16]> (DOTIMES (K 2) (NOISY K))
EXPANDING
0
EXPANDING
1
NIL

[17]> 
