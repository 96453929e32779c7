; The menu's music: the chords of a run, four times as slow.

; Lets the player down gently after a run.
== ambientintro 3s stereo -28dB
i "play" .2 1.7 "pad"  .7 "G"
i "play" .5 1.5 "keys" .5 "d5 - b4 - g4 -"

; It dies away at the end, so that it can start again after a pause of any length.
== ambientloop 32s stereo -23dB
i "play" 0  16 "pad"       .5  "Am ------- | F ------- | C ------- | G -------"
i "play" 0  16 "keys"      .45 "Am ------- | F ------- | C ------- | G -------"
i "play" 0  16 "roundbass" .2  "a2 ---- . a2 . | f2 ---- . f2 . | c3 ---- . c3 . | g2 ------ ."
i "play" 0  8  "mallet"    .45 ". . . . e5 . . c5 . . a4 . . . . . | . . . . c5 . e5 . . . c5 . . . . ."
i "play" 8  8  "mallet"    .45 ". . . . g5 . . e5 . . c5 . . . . . | . . . . d5 . . b4 . . . . g4 . b4 ."

i "play" 16 16 "pad"       .5  "Am ------- | F ------- | C ------- | G -----.."
i "play" 16 16 "keys"      .45 "Am -- Am ---- | F -- F ---- | C -- C ---- | G ------."
i "play" 16 16 "roundbass" .2  "a2 ---- . a2 . | f2 ---- . f2 . | c3 ---- . c3 . | g2 ----- . ."
i "play" 16 8  "mallet"    .45 "a4 . c5 . e5 . . g5 . . e5 . . . . . | a4 . c5 . e5 . . a5 . . g5 . e5 . . ."
i "play" 24 8  "mallet"    .45 "g4 . c5 . e5 . . g5 . . e5 . c5 . . . | d5 . . b4 . . g4 . . . . . . . . ."
i "play" 16 16 "bell"      .13 ". . . . . . a5 . | . . . . . . . c6 | . . . . . . . e6 | . . . . d6 . . ."
i "play" 16 14 "shaker"    .13 "oxox oxox | oxox oxox | oxox oxox | oxox oxox | oxox oxox | oxox oxox | oxox oo.."
