; Buttons, moving screens and counters.

== buttonpress .12s mono -24dB
i "drop" 0 .1  1   440  659
i "drop" 0 .03 .35 1760 1319

== scrollviewtick .05s mono -31dB
i "drop" 0 .04 1  1320 880
i "drop" 0 .02 .3 2640 2093

== selectunlockedarrow .5s mono -22dB
i "play" 0 .14 "chime" 1 "g5 c6"

== selectlockedarrow .3s mono -23dB
i "play" 0 .2 "blip" 1 "e4 c4"

== swooshmenu .5s mono -26dB
i "whoosh" 0 .45 1 350 2200 .4

== swooshachievement .4s mono -26dB
i "whoosh" 0 .35 1  600 3000 .45
i "glide"  0 .3  .2 330 659  .45

== swooshachievementreverse .4s mono -27dB
i "whoosh" 0 .35 1  3000 600 .35
i "glide"  0 .3  .2 659  330 .35

== swooshstats .6s mono -26dB
i "whoosh" 0 .55 1  250 2600 .5
i "glide"  0 .5  .2 220 440  .5

== swooshstatsreverse .6s mono -27dB
i "whoosh" 0 .55 1  2600 250 .35
i "glide"  0 .5  .2 440  220 .35

== piechart 1.3s mono -24dB
i "play" 0   .75 "blip"  1  "a4 c5 d5 c5 d5 e5 g5 e5 g5 a5 c6 d6"
i "play" .75 .1  "chime" .8 "e6"

== currencyreward .08s mono -29dB
i "drop" 0 .07 1 1480 1568

; The stars counter takes a second to count. Rewards ask for this sound twice at once, so it is kept low.
== starsaddedup 1.3s mono -25dB
i "play" 0     .875 "blip"  1 "c6 g5 d6 a5 e6 c6 g6 d6 e6 c6 g6 e6 a6 g6"
i "play" .875  .1   "chime" .8 "c7"

== starsaddeddown .9s mono -25dB
i "play" 0 .625 "blip" 1 "g6 d6 e6 c6 d6 a5 c6 g5 a5 e5"

; The challenge bar fills, and drains.
== challenge1 .8s mono -22dB
i "play" 0 .5625 "blip" 1 "c5 d5 e5 g5 a5 c6 d6 e6 g6"
i "glide" 0 .65 .2 262 784 .7

== challenge1inverted .8s mono -24dB
i "play" 0 .5625 "blip" 1 "e6 d6 c6 a5 g5 e5 d5 c5 a4"
i "glide" 0 .65 .2 659 220 .2
