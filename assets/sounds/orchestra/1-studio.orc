; The mixing desk that every instrument plays into: a dry bus, a room, and an echo in time with the music.

sr = 44100
ksmps = 16
nchnls = 2
0dbfs = 1
seed 120

giBeat = 60 / 120

gaLeft, gaRight, gaRoom, gaEcho init 0, 0, 0, 0

; Puts a voice on the desk. Pan runs from -1 (left) to 1; room and echo are shares of the voice.
opcode desk, 0, aiii
    aVoice, iPan, iRoom, iEcho xin
    aLeft, aRight pan2 aVoice, (iPan + 1) / 2
    gaLeft += aLeft
    gaRight += aRight
    gaRoom += aVoice * iRoom
    gaEcho += aVoice * iEcho
endop

; The envelope of something struck. It rings for its own time, however long the note is written.
opcode struck, a, ii
    iAttack, iRing xin
    p3 = iAttack + iRing
    xout transeg:a(0, iAttack, 0, 1, iRing, -6, 0)
endop

; The envelope of something held for the written length and then let go.
opcode held, a, ii
    iAttack, iRelease xin
    iRise = min(iAttack, p3 * 0.9)
    iHold = p3 - iRise
    p3 += iRelease
    xout transeg:a(0, iRise, 0, 1, iHold, 0, 1, iRelease, -4, 0)
endop

; Ducks on every beat, which leaves room for the kick and makes held notes bounce.
opcode pump, a, i
    iDepth xin
    kPhase phasor 1 / giBeat, frac(p2 / giBeat)
    kDuck = 1 - iDepth * (1 - min(kPhase * 1.8, 1)) ^ 2
    xout tone:a(a(kDuck), 60)
endop

opcode hiss, a, 0
    xout random:a(-1, 1)
endop

; Two saws a little out of tune with each other, for the left and the right.
opcode saws, aa, ki
    kPitch, iCents xin
    xout vco2:a(1, kPitch * cent(-iCents), 0, 0, random:i(0, 1)), vco2:a(1, kPitch * cent(iCents), 0, 0, random:i(0, 1))
endop
