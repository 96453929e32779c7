; Scores below 30: an easy, broken beat, a round bass and wooden tunes with room between the notes.

== stage_0_30_var_1_cc_drums 4s mono -23.5dB
i "play" 0 4 "kick"      1    "X... .... | X... .... | X... .... | X.x. ...."
i "play" 0 4 "rim"       .6   ".... X... | .... X... | .... X... | .... X..."
i "play" 0 4 "shaker"    .4   "o.X. o.X. | o.X. o.X. | o.X. o.X. | o.X. o.x."

== stage_0_30_var_2_cc_drums 4s mono -23.5dB
i "play" 0 4 "kick"      1    "X... ..x. | ..X. .... | X... ..x. | ..X. ...."
i "play" 0 4 "rim"       .6   ".... X... | .... X... | .... X... | .... X..."
i "play" 0 4 "hat"       .3   "x.o. x.o. | x.o. x.oo | x.o. x.o. | x.o. x.o."

== stage_0_30_var_3_cc_drums 4s mono -23.5dB
i "play" 0 4 "kick"      1    "X... .... | X..x .... | X... .... | X..x ...."
i "play" 0 4 "clap"      .45  ".... X... | .... X... | .... X... | .... X..."
i "play" 0 4 "shaker"    .4   "..Xo ..X. | ..Xo ..X. | ..Xo ..X. | ..Xo .ox."

== stage_0_30_var_4_cc_drums 4s mono -23.5dB
i "play" 0 4 "kick"      1    "X... .... | X... ..x. | X... .... | X... ...."
i "play" 0 4 "rim"       .6   "...x ..X. | .... X... | ...x ..X. | .... X.o."
i "play" 0 4 "hat"       .3   "..X. ..X. | ..X. ..X. | ..X. ..X. | ..X. ..x."

== stage_0_30_var_1_cc_bass 4s mono -26.5dB
i "play" 0 4 "roundbass" 1    "a2 - - - - . a2 . | f2 - - - - . f2 . | c3 - - - - . c3 . | g2 - - - - - . ."

== stage_0_30_var_2_cc_bass 4s mono -26.5dB
i "play" 0 4 "roundbass" 1    "a2 - . a2 - . e2 . | f2 - . f2 - . a2 . | c3 - . c3 - . a2 . | g2 - . g2 - - . ."

== stage_0_30_var_3_cc_bass 4s mono -26.5dB
i "play" 0 4 "roundbass" 1    "a2 - - - . . g2 - | f2 - - - . . g2 - | c3 - - - . . e2 - | g2 - - - d3 - . ."

== stage_0_30_var_4_cc_bass 4s mono -26.5dB
i "play" 0 4 "roundbass" 1    "a2 - . . . a2 e3 . | f2 - . . . f2 c3 . | c3 - . . . c3 e3 . | g2 - . g2 - . . ."

== stage_0_30_var_1_cc_synth_1 4s stereo -25dB
i "play" 0 4 "mallet"    1    "e5 . . c5 . . a4 . | . . c5 . e5 . c5 . | g5 . . e5 . . c5 . | d5 . . b4 . . . ."
i "play" 0 4 "bounce"    .28  "Am ------- | F ------- | C ------- | G ------."

== stage_0_30_var_2_cc_synth_1 4s stereo -25dB
i "play" 0 4 "mallet"    1    "a4 . c5 . e5 . . g5 | . . e5 . c5 . . . | g4 . c5 . e5 . . g5 | . . d5 . . . . ."
i "play" 0 4 "bounce"    .28  "Am ------- | F ------- | C ------- | G ------."

== stage_0_30_var_3_cc_synth_1 4s stereo -25dB
i "play" 0 4 "mallet"    1    ". . . . e5 . g5 . | a5 . . . . . . . | . . . . g5 . e5 . | d5 . . . . . . ."
i "play" 0 4 "keys"      .8   "Am - . Am - - . . | F - . F - - . . | C - . C - - . . | G - . G - . . ."

== stage_0_30_var_4_cc_synth_1 4s stereo -25dB
i "play" 0 4 "mallet"    1    "c5 . a4 . . e5 . . | c5 . a4 . . f5 . . | e5 . c5 . . g5 . . | d5 . b4 . d5 . . ."
i "play" 0 4 "keys"      .6   ". . Am - - - . . | . . F - - - . . | . . C - - - . . | . . G - - . . ."
