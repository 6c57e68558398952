# The programs of examples/, loaded as a newcomer would and driven with scripted input.
=== guess.lsp: a game won after a wrong entry, then a second game; the number is the same at every start
--- workdir
--- copy examples/guess.lsp
--- input
(LOAD 'guess.lsp)
(PLAY)
50
seventy
70 60 69
(PLAY)
78
--- output
tarvo.lib Loaded


[1]> GUESS.LSP Loaded
T

[2]> I am thinking of a number from 1 to 100.
Your guess?
Too small.
Your guess?
Please type a number.
Your guess?
Too big.
Your guess?
Too small.
Your guess?
Right!
Found! Number of guesses: 4
4

[3]> I am thinking of a number from 1 to 100.
Your guess?
Right!
Found! Number of guesses: 1
1

[4]> 
=== guess.lsp: the end of the input ends the game
--- workdir
--- copy examples/guess.lsp
--- input
(LOAD 'guess.lsp)
(PLAY)
10
--- output
tarvo.lib Loaded


[1]> GUESS.LSP Loaded
T

[2]> I am thinking of a number from 1 to 100.
Your guess?
Too small.
Your guess?
Bye.
1

[3]> 
=== expert.lsp: identifies, explains, fails, learns and identifies the new animal
--- workdir
--- copy examples/expert.lsp
--- input
(LOAD 'expert.lsp)
(IDENTIFY)
YES
NO
YES
YES
(WHY)
(IDENTIFY)
NO
NO
YES
NO
NO
(LEARN 'OWL '(HAS-FEATHERS FLIES HUNTS AT-NIGHT))
(IDENTIFY)
YES YES YES YES
--- output
tarvo.lib Loaded


[1]> EXPERT.LSP Loaded
T

[2]> HAS-FEATHERS? (YES or NO)
SWIMS? (YES or NO)
FLIES? (YES or NO)
HUNTS? (YES or NO)
The animal is: EAGLE
EAGLE

[3]> ((HAS-FEATHERS T) (SWIMS NIL) (FLIES T) (HUNTS T))

[4]> HAS-FEATHERS? (YES or NO)
HAS-FINS? (YES or NO)
HAS-FUR? (YES or NO)
PURRS? (YES or NO)
BARKS? (YES or NO)
I do not know this animal. Teach me with LEARN.
UNKNOWN

[5]> OWL

[6]> HAS-FEATHERS? (YES or NO)
FLIES? (YES or NO)
HUNTS? (YES or NO)
AT-NIGHT? (YES or NO)
The animal is: OWL
OWL

[7]> 
=== files.lsp: writes, shows, adds up and reads back its files; a second run appends
--- workdir
--- copy examples/files.lsp
--- input
(LOAD 'files.lsp)
(DEMO)
(CADR (ASSOC 'BORIS (LOAD-TABLE)))
(DEMO)
--- output
tarvo.lib Loaded


[1]> FILES.LSP Loaded
T

[2]> scores.txt holds:
ANNA 12
BORIS 7
CARLA 15
3 lines, 34 points in all, 42 in octal.
(1 2)

[3]> 7

[4]> scores.txt holds:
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
--- input
(LOAD 'macros.lsp)
(SHOW (+ 1 2))
(SETQ N 3)
(REPEAT N (PRINC 'HI))
(SETQ I 0)
(WHILE (< I 3) (PRINT I) (SETQ I (+ I 1)))
(SETQ COUNTER 41)
(INCF COUNTER)
COUNTER
(SETQ PLACE 1)
(BAD-INCF PLACE)
(SWAP-EXPANSION 'A 'B)
(SETQ A 1)  (SETQ B 2)  (SWAP A B)  (LIST A B)
(DOTIMES (K 2) (NOISY K))
--- output
tarvo.lib Loaded


[1]> MACROS.LSP Loaded
T

[2]> ((+ 1 2) IS 3)

[3]> 3

[4]> HIHIHINIL

[5]> 0

[6]> 0
1
2
3

[7]> 41

[8]> 42

[9]> 42

[10]> 1

[11]> 
Error : Numeric type for + Expected
?..> (LET ((%TMP A)) (SETQ A B) (SETQ B %TMP))

[12]> 1

[13]> 2

[14]> 1

[15]> (2 1)

[16]> EXPANDING
0
EXPANDING
1
NIL

[17]> 
