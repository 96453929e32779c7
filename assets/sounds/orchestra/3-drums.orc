; The drum kit. Only the tom has a pitch.

instr kick
    aPitch transeg 190, 0.09, -5, 55
    aBody = tanh(1.8 * poscil:a(struck(0.002, 0.34), aPitch))
    aBeater = butbp(hiss(), 2200, 1800) * transeg:a(1, 0.015, -4, 0)
    desk p4 * (0.6 * aBody + 0.5 * aBeater), 0, 0, 0
endin

instr clap
    aHands linseg 1, 0.009, 0.2, 0.001, 1, 0.009, 0.2, 0.001, 1
    aNoise = butlp(buthp(butbp(hiss(), 1400, 1600), 600), 7000)
    desk p4 * tanh(4.5 * aNoise * aHands * struck(0.001, 0.26)) * 0.7, 0, 0.18, 0
endin

instr snare
    aSkin poscil transeg:a(1, 0.12, -5, 0), transeg:a(300, 0.04, -4, 196)
    aWires = butlp(buthp(hiss(), 1500), 8000)
    desk p4 * tanh((0.7 * aSkin + 1.3 * aWires) * struck(0.001, 0.24)) * 0.7, 0, 0.14, 0
endin

instr rim
    aWood = poscil:a(0.5, 440) + poscil:a(0.35, 1320) + 0.8 * butbp(hiss(), 2500, 2000)
    desk p4 * aWood * struck(0.001, 0.07), 0, 0.2, 0
endin

instr hat
    desk p4 * butlp(buthp(hiss(), 7000), 12000) * struck(0.001, 0.08), 0, 0.03, 0
endin

instr openhat
    desk p4 * butlp(buthp(hiss(), 6000), 11000) * struck(0.003, 0.26), 0, 0.06, 0
endin

instr shaker
    desk p4 * butbp(buthp(hiss(), 3500), 6000, 3500) * struck(0.012, 0.1), 0, 0.05, 0
endin

instr cymbal
    desk p4 * butlp(buthp(hiss(), 4500), 9500) * struck(0.004, 1.8), 0, 0.3, 0
endin

instr tom
    aPitch transeg p5 * 1.6, 0.06, -4, p5
    desk p4 * tanh(1.5 * poscil:a(struck(0.002, 0.24), aPitch)) * 0.7, 0, 0.1, 0
endin
