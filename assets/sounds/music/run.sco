; What a run plays besides its stages.

; One bar that counts the player in.
== start_intro 2s stereo -22dB
i "play" 0 2 "mallet"    1    "g4 . . . b4 . . . | d5 . . . g5 . . ."
i "play" 0 2 "bounce"    .35  "G ------- | -------."
i "play" 0 2 "rim"       .6   "x... x... | x.x. XxX."
i "play" 0 2 "roundbass" .5   "g2 - . . g2 - . . | g2 - . . g2 . g2 ."
i "whoosh" 0 1.97 .35 400 5000 .92

; Stands in for all the stems while stars or double points rain down, so it is a whole band.
== extraloop 4s stereo -19.5dB
i "play" 0 4 "kick"      1    "X... X... | X... X... | X... X... | X... X..."
i "play" 0 4 "clap"      .65  ".... X... | .... X.x. | .... X... | .... XxX."
i "play" 0 4 "openhat"   .35  "..X. ..X. | ..X. ..X. | ..X. ..X. | ..X. ..x."
i "play" 0 4 "shaker"    .4   "xo.o xo.o | xo.o xo.o | xo.o xo.o | xo.o xo.."
i "play" 0 4 "pluckbass" .5   "a2 . a3 a3 a2 . a3 a3 | f2 . f3 f3 f2 . f3 f3 | c3 . g3 g3 c3 . g3 g3 | g2 . g3 g3 g2 . g3 ."
i "play" 0 4 "stab"      .35  "Am . . Am . . Am . | . . F . . F . . | C . . C . . C . | . . G . . G . ."
i "play" 0 4 "spark"     .4   "a5 . c6 d6 e6 . c6 . | a5 . c6 . e6 d6 c6 . | g5 . c6 d6 e6 . g6 . | d6 . b5 . g5 . . ."

; A ticking pulse as the best score comes near.
== highscoreloop 4s mono -31dB
i "play" 0 4 "blip"      1    "e6 . e6 e6 . e6 e6 . | e6 . e6 e6 . e6 e6 . | g6 . g6 g6 . g6 g6 . | g6 . g6 g6 . g6 g6 ."
i "whoosh" 0 3.9 .35 1500 7000 .95

; The anthem that takes over the tune once the best score is beaten.
== hssynth1 4s stereo -24.5dB
i "play" 0 4 "lead"      1    "e5 - - a5 - - b5 - | c6 - - - - - a5 - | g5 - - c6 - - e6 - | d6 - - b5 - - . ."
i "play" 0 4 "lead"      .5   "c5 - - e5 - - g5 - | a5 - - - - - f5 - | e5 - - g5 - - g5 - | g5 - - d5 - - . ."
i "play" 0 4 "bounce"    .4   "Am ------- | F ------- | C ------- | G ------."
