; Power-ups. The three jump sounds climb a semitone with each jump, starting one above the note written here.

; Burns for as long as the longest flight, and is faded on landing.
== boosterpickup 4s mono -21dB
i "play" 0 .24 "zap" .8 "a3 e4 a4 e5"
i "glide"  0  .7  .5  110 880 .5
i "whoosh" 0  .9  .5  300 3500 .3
i "whoosh" .2 3.8 .35 500 2500 .2

== bp1 .3s mono -22dB
i "play" 0 .1 "zap" 1 "g#3"

== starfestpickup 1.1s mono -20dB
i "play" 0 .44 "chime" 1 "a5 e5 c6 g5 e6 c6 a6 e6"
i "shards" .1 .7 .3 3000 5000

== sf1 .45s mono -22dB
i "play" 0 .08 "chime" 1 "g#4 g#5"

== scoremultiplierpickup .9s mono -20dB
i "play" 0 .375 "zap"   1  "a4 a4 . e5 e5 ."
i "play" 0 .375 "chime" .6 ". a5 . . e6 ."

== sm1 .3s mono -22dB
i "play" 0 .12 "blip" 1 "g#4 d#5"

== slowmotionin 1.2s mono -21dB
i "glide"  0 1.1 1  880  110 .05
i "glide"  0 1.1 .5 1320 165 .05
i "whoosh" 0 1.1 .4 4000 200 .1

; Replaces the music for as long as the longest slow motion: a slow clock over held chords.
== slowmotion 14s mono -24dB
i "play" 0 12 "pad"  .7  "Am --- | F --- | Am ---"
i "play" 0 12 "pad"  .4  "a2 --- | f2 --- | a2 ---"
i "play" 0 12 "bell" .25 ". e5 c5 a4 | . c5 a4 e5 | . e5 g5 a5"
i "play" 0 13 "rim"  .3  "xo xo xo xo xo xo xo xo xo xo xo xo xo"

== slowmotionout 1.1s mono -22dB
i "glide"  0 1.05 1  110 880  .85
i "glide"  0 1.05 .5 165 1320 .85
i "whoosh" 0 1.05 .4 200 4000 .85
