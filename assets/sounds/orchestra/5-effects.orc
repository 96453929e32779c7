; Voices for effects. They have no echo, so that they are over before the next one comes.

; A small round note.
instr blip
    aTone foscili 1, p5, 1, 1, transeg:k(1.2, 0.06, -4, 0.2)
    desk p4 * buthp(aTone, p5 / 2) * struck(0.002, 0.2), 0, 0.03, 0
endin

; A bright note that rings a little.
instr chime
    aTone = poscil:a(1, p5) + poscil:a(0.25, p5 * 2) + poscil:a(transeg:a(0.22, 0.15, -4, 0), p5 * 3)
    desk p4 * aTone * struck(0.002, 0.55), 0, 0.12, 0
endin

; A short buzzing note.
instr zap
    aPitch transeg p5 * 0.8, 0.03, -4, p5
    aTone = butlp(vco2:a(0.6, k(aPitch), 10), transeg:k(4000, 0.15, -4, 900)) + poscil:a(0.5, aPitch * 2)
    desk p4 * aTone * struck(0.003, 0.28), 0, 0.06, 0
endin

; The rest are for `sweep`: they slide from p5 to p6.

opcode swell, a, i
    iCrest xin
    xout transeg:a(0, p3 * iCrest, 1.5, 1, p3 * (1 - iCrest), -3, 0)
endop

; A struck tone that bends at once, like a drop of water.
instr drop
    aPitch transeg p5, p3, -5, p6
    aLevel transeg 0, 0.004, 0, 1, p3 - 0.004, -2.5, 0
    desk p4 * tanh(1.4 * poscil:a(aLevel, aPitch)), 0, 0.03, 0
endin

; A soft synthesiser that slides.
instr glide
    kPitch expon p5, p3, p6
    aTone = poscil:a(0.6, kPitch) + butlp(vco2:a(0.5, kPitch, 0, 0, 0.5), kPitch * 4)
    desk p4 * aTone * swell(p7), 0, 0.12, 0
endin

; Moving air.
instr whoosh
    kCentre expon p5, p3, p6
    aAir = butbp(butbp(hiss(), kCentre, kCentre), kCentre, kCentre * 1.5) * sqrt(20000 / kCentre)
    desk p4 * aAir * swell(p7), 0, 0.1, 0
endin

; Small pieces that scatter, ever fewer and fainter.
instr shards
    iAt = 0
    while iAt < 1 do
        schedule "shard", iAt * p3, 1, p4 * (1 - iAt) ^ 1.5, p5 * (p6 / p5) ^ iAt * random:i(0.7, 1.4)
        iAt += random:i(0.02, 0.05) + iAt * 0.1
    od
endin

instr shard
    desk p4 * (poscil:a(0.7, p5) + poscil:a(0.3, p5 * 2.41)) * struck(0.001, 0.1), 0, 0.15, 0
endin
