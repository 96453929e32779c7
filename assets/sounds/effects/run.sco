; Heard during a run. The game detunes most of these at random, so they bend or sparkle rather than hold a note.

== characterjump .14s mono -20.5dB
i "drop" 0 .13 1  260 587
i "drop" 0 .05 .3 900 1175

== starpickup .45s mono -21dB
i "play" 0 .1 "blip"  .6 "a5 ."
i "play" 0 .1 "chime" 1  ". e6"

== gameover .7s mono -18dB
i "glide"  0 .65 1  523 131 .04
i "whoosh" 0 .5  .3 1800 300 .1

== shatter .9s mono -19dB
i "drop"   0 .3 .8 220 65
i "whoosh" 0 .3 .8 3500 900 .02
i "shards" 0 .6 .6 3000 1300

; Each score ring passed in a run answers with a longer flourish.
== passdottedring1 .8s mono -21dB
i "play" 0 .18 "chime" 1 "c5 e5 g5"
i "whoosh" 0 .5 .3 2000 6000 .08

== passdottedring2 .9s mono -21dB
i "play" 0 .24 "chime" 1 "e5 g5 c6 e6"
i "whoosh" 0 .55 .3 2000 6000 .08

== passdottedring3 .9s mono -20.5dB
i "play" 0 .3 "chime" 1 "c5 e5 g5 a5 c6"
i "shards" .1 .5 .3 2500 4000

== passdottedring4 1.1s mono -20dB
i "play" 0 .42 "chime" 1 "a4 c5 e5 g5 a5 c6 e6"
i "shards" .1 .7 .35 2500 4500
i "whoosh" 0 .7 .3 1500 6000 .08

; Lasts through the first seconds of the second chance, and is faded when the player decides.
== revive_suspense 5s mono -26dB
i "play" 0 4.6 "pad" 1  "a2"
i "play" 0 4.6 "pad" .7 "e4"
i "play" 1 3.4 "pad" .5 "b4"
i "play" 2 2.2 "pad" .4 "c5"
i "whoosh" 0 4.9 .3 300 2400 .88

== revive_heartbeat .22s mono -19dB
i "drop" 0 .21 1  150 55
i "drop" 0 .1  .4 330 165
