; Fanfares, all in C major, the bright side of the music's key.

== rewardclaim 1s mono -20dB
i "drop" 0 .12 .8 262 523
i "play" 0 .3125 "chime" 1 ". e5 g5 c6 e6"
i "shards" .2 .5 .2 3000 4500

== challenge3 1.4s mono -19dB
i "play" 0 .625 "chime" 1  "g5 c6 e6 . d6 . g6 . . ."
i "play" 0 .625 "zap"   .5 "c4 . . . g4 . c5 . . ."
i "play" 0 .75  "keys"  .7 ". . . C - -"

== powerupunlock 1.2s mono -19.5dB
i "glide" 0 .35 .7 196 784 .8
i "play" 0  .3  "zap"   .6 "c4 e4 g4 c5"
i "play" .3 .18 "chime" 1  "g5 c6 e6"

; Builds while the wheel of the draw turns and settles, which takes five seconds, and is faded at the prize.
== reveal 5.5s mono -24dB
i "play" 0 5   "pad"   .6  "F --- G -----"
i "play" 0 2   "spark" .25 "f4 a4 c5 a4 f4 a4 c5 a4 | a4 c5 f5 c5 a4 c5 f5 c5"
i "play" 2 2   "spark" .35 "g4 b4 d5 b4 g4 b4 d5 b4 | b4 d5 g5 d5 b4 d5 g5 b5"
i "play" 3 2   "snare" .35 "oooooooo | oooooooo | xxxxxxxx | xxxxXXXX"
i "whoosh" 1 4.3 .35 400 5000 .92

== characterunlockingreveal 2.2s mono -18dB
i "drop" 0 .3 .7 196 65
i "play" 0 1    "stab"   .7  "C"
i "play" 0 .375 "chime"  .7  "c5 e5 g5 c6 e6 g6"
i "play" .375 .1 "bell"  .5  "c7"
i "play" 0 .1   "cymbal" .35 "X"
i "shards" .3 1 .2 3000 5000
