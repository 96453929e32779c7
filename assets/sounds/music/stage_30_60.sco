; Scores from 30: a kick on every beat, a bass that skips between the kicks, and plucked tunes.

== stage_30_60_var_1_cc_drums 4s mono -23dB
i "play" 0 4 "kick"      1    "X... X... | X... X... | X... X... | X... X..."
i "play" 0 4 "clap"      .6   ".... X... | .... X... | .... X... | .... X..."
i "play" 0 4 "hat"       .5   "..X. ..X. | ..X. ..X. | ..X. ..X. | ..X. ..x."
i "play" 0 4 "shaker"    .3   "xo.o xo.o | xo.o xo.o | xo.o xo.o | xo.o xo.."

== stage_30_60_var_2_cc_drums 4s mono -23dB
i "play" 0 4 "kick"      1    "X... X... | X... X... | X... X... | X... X..."
i "play" 0 4 "clap"      .6   ".... X... | .... X..o | .... X... | .... X.x."
i "play" 0 4 "hat"       .45  "o.Xo o.Xo | o.Xo o.Xo | o.Xo o.Xo | o.Xo o.X."

== stage_30_60_var_3_cc_drums 4s mono -23dB
i "play" 0 4 "kick"      1    "X... X... | X... X... | X... X... | X... X..."
i "play" 0 4 "clap"      .6   ".... X... | .... X... | .... X... | .... X..."
i "play" 0 4 "openhat"   .3   "..X. ..X. | ..X. ..X. | ..X. ..X. | ..X. ..x."
i "play" 0 4 "rim"       .45  "...x ..x. | .x.. ...x | ...x ..x. | .x.x ...."

== stage_30_60_var_4_cc_drums 4s mono -23dB
i "play" 0 4 "kick"      1    "X... X... | X... X... | X... X... | X... X..."
i "play" 0 4 "clap"      .6   ".... X... | .... X... | .... X... | .... X..."
i "play" 0 4 "shaker"    .55  "ooXo ooXo | ooXo ooXo | ooXo ooXo | ooXo ooX."
i "play" 0 4 "tom"       .5   ". . . . . . . . | . . . . . . a2 . | . . . . . . . . | . . e3 d3 . a2 . ."

== stage_30_60_var_1_cc_bass 4s mono -26dB
i "play" 0 4 "pluckbass" 1    ". . a2 - . . a2 - | . . f2 - . . f2 - | . . c3 - . . c3 - | . . g2 - . g2 g2 ."

== stage_30_60_var_2_cc_bass 4s mono -26dB
i "play" 0 4 "pluckbass" 1    "a2 - . a2 - . a3 . | f2 - . f2 - . f3 . | c3 - . c3 - . e3 . | g2 - . g2 - . g3 ."

== stage_30_60_var_3_cc_bass 4s mono -26dB
i "play" 0 4 "pluckbass" 1    "a2 . a3 . a2 . a3 . | f2 . f3 . f2 . f3 . | c3 . g3 . c3 . g3 . | g2 . g3 . g2 . d3 ."

== stage_30_60_var_4_cc_bass 4s mono -26dB
i "play" 0 4 "pluckbass" 1    "a2 . a2 a2 . e3 g2 - | f2 . f2 f2 . c3 a2 - | c3 . c3 c3 . e3 a2 - | g2 . g2 g2 . d3 b2 ."

== stage_30_60_var_1_cc_synth_1 4s stereo -25dB
i "play" 0 4 "pluck"     1    "e5 . e5 c5 . a4 c5 . | a5 . . e5 . . c5 . | g5 . g5 e5 . c5 e5 . | d5 . . b4 . d5 . ."
i "play" 0 4 "bounce"    .25  "Am ------- | F ------- | C ------- | G ------."

== stage_30_60_var_2_cc_synth_1 4s stereo -25dB
i "play" 0 4 "pluck"     1    "a4 c5 e5 a5 . e5 g5 . | a4 c5 f5 a5 . f5 e5 . | g4 c5 e5 g5 . e5 c5 . | g4 b4 d5 g5 . d5 . ."
i "play" 0 4 "bounce"    .25  "Am ------- | F ------- | C ------- | G ------."

== stage_30_60_var_3_cc_synth_1 4s stereo -25dB
i "play" 0 4 "pluck"     1    ". . a5 . g5 . e5 . | . . c5 . d5 e5 . . | . . g5 . e5 . c5 . | . . d5 . b4 . . ."
i "play" 0 4 "stab"      .4   "Am . . Am . . Am . | F . . F . . F . | C . . C . . C . | G . . G . . . ."

== stage_30_60_var_4_cc_synth_1 4s stereo -25dB
i "play" 0 4 "pluck"     1    "a4 . . e5 . . d5 e5 | . . c5 . a4 . c5 . | g4 . . e5 . . d5 e5 | . . g5 . d5 . . ."
i "play" 0 4 "stab"      .4   ". . Am . . . Am . | . . F . . F . . | . . C . . . C . | . . G . . G . ."
