; Scores from 60: open hats and fills, a rolling bass, a singing lead, and arpeggios on top.

== stage_60_inf_var_1_cc_drums 4s mono -22.5dB
i "play" 0 4 "kick"      1    "X... X... | X... X... | X... X... | X... X..."
i "play" 0 4 "snare"     .75  ".... X... | .... X... | .... X... | .... X..."
i "play" 0 4 "openhat"   .45  "..X. ..X. | ..X. ..X. | ..X. ..X. | ..X. ..x."
i "play" 0 4 "hat"       .5   "xo.o xo.o | xo.o xo.o | xo.o xo.o | xo.o xo.."
i "play" 0 4 "cymbal"    .25  "X... .... | .... .... | .... .... | .... ...."

== stage_60_inf_var_2_cc_drums 4s mono -22.5dB
i "play" 0 4 "kick"      1    "X... X... | X... X... | X... X... | X... X..."
i "play" 0 4 "snare"     .75  ".... X..o | .o.. X... | .... X..o | .o.o XxX."
i "play" 0 4 "openhat"   .45  "..X. ..X. | ..X. ..X. | ..X. ..X. | ..X. ..x."
i "play" 0 4 "hat"       .5   "xo.o xo.o | xo.o xo.o | xo.o xo.o | xo.o xo.."

== stage_60_inf_var_3_cc_drums 4s mono -22.5dB
i "play" 0 4 "kick"      1    "X... X... | X... X..o | X... X... | X... X..."
i "play" 0 4 "clap"      .75  ".... X... | .... X... | .... X... | ...x X.x."
i "play" 0 4 "hat"       .65  "xoXo xoXo | xoXo xoXo | xoXo xoXo | xoXo xoX."
i "play" 0 4 "rim"       .5   "..x. .x.. | ...x ..x. | ..x. .x.. | .x.. ...."

== stage_60_inf_var_4_cc_drums 4s mono -22.5dB
i "play" 0 4 "kick"      1    "X... X... | X... X... | X... X... | X... X..."
i "play" 0 4 "snare"     .75  ".... X... | .... X... | .... X... | .... X..."
i "play" 0 4 "openhat"   .45  "..X. ..X. | ..X. ..X. | ..X. ..X. | ..X. ..x."
i "play" 0 4 "shaker"    .6   "xxox xxox | xxox xxox | xxox xxox | xxox xxo."
i "play" 0 4 "tom"       .55  ". . . a2 . . . . | . . . a2 . . d3 . | . . . a2 . . . . | . g3 e3 d3 . c3 a2 ."

== stage_60_inf_var_1_cc_bass 4s mono -25.5dB
i "play" 0 4 "drivebass" 1    ". a2 a2 a2 . a2 a2 a2 | . f2 f2 f2 . f2 f2 f2 | . c3 c3 c3 . c3 c3 c3 | . g2 g2 g2 . g2 g2 ."

== stage_60_inf_var_2_cc_bass 4s mono -25.5dB
i "play" 0 4 "drivebass" 1    "a2 a2 a3 a2 . a2 a3 a2 | f2 f2 f3 f2 . f2 f3 f2 | c3 c3 g3 c3 . c3 e3 c3 | g2 g2 g3 g2 . d3 b2 ."

== stage_60_inf_var_1_cc_synth_1 4s stereo -24.5dB
i "play" 0 4 "lead"      1    "e5 - . e5 - . a5 - | - . g5 . e5 - c5 . | g5 - . g5 - . e5 - | d5 - . b4 d5 - . ."
i "play" 0 4 "bounce"    .35  "Am ------- | F ------- | C ------- | G ------."

== stage_60_inf_var_2_cc_synth_1 4s stereo -24.5dB
i "play" 0 4 "lead"      1    "a5 . a5 g5 . e5 g5 . | a5 - . c6 - . a5 . | g5 . g5 e5 . c5 e5 . | g5 - . d5 - - . ."
i "play" 0 4 "bounce"    .35  "Am ------- | F ------- | C ------- | G ------."

== stage_60_inf_var_3_cc_synth_1 4s stereo -24.5dB
i "play" 0 4 "lead"      1    "c5 d5 e5 - . e5 g5 e5 | a5 - - . e5 - . . | c5 d5 e5 - . e5 g5 e5 | d5 - - . g5 - . ."
i "play" 0 4 "stab"      .45  "Am . Am Am . Am . Am | F . F F . F . F | C . C C . C . C | G . G G . G . ."

== stage_60_inf_var_4_cc_synth_1 4s stereo -24.5dB
i "play" 0 4 "lead"      1    "a4 . e5 a4 . g5 e5 . | a4 . e5 a4 . a5 e5 . | c5 . g5 c5 . c6 g5 . | b5 - . g5 . d5 . ."
i "play" 0 4 "stab"      .45  ". Am Am . . Am Am . | . F F . . F F . | . C C . . C C . | . G G . . G . ."

== stage_60_inf_var_1_cc_synth_2 4s stereo -29dB
i "play" 0 4 "spark"     1    "a5 c6 e6 c6 a5 c6 e6 c6 | a5 c6 f6 c6 a5 c6 f6 c6 | g5 c6 e6 c6 g5 c6 e6 c6 | g5 b5 d6 b5 g5 b5 d6 ."

== stage_60_inf_var_2_cc_synth_2 4s stereo -29dB
i "play" 0 4 "spark"     1    "e6 c6 a5 e6 c6 a5 e6 c6 | e6 c6 a5 e6 c6 a5 e6 c6 | e6 c6 g5 e6 c6 g5 e6 c6 | d6 b5 g5 d6 b5 g5 d6 ."

== stage_60_inf_var_3_cc_synth_2 4s stereo -29dB
i "play" 0 4 "spark"     1    ". a5 e6 . . a5 a6 . | . a5 c6 . . c6 a6 . | . g5 e6 . . c6 g6 . | . g5 d6 . . d6 g6 ."

== stage_60_inf_var_4_cc_synth_2 4s stereo -29dB
i "play" 0 4 "spark"     1    "a4 e5 a5 c6 e6 a6 e6 c6 | a4 c5 f5 a5 c6 e6 c6 a5 | c5 e5 g5 c6 e6 g6 e6 c6 | b4 d5 g5 b5 d6 g6 d6 ."
