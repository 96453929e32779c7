; The pitched instruments, from the bottom up. The basses have enough overtones for a small speaker.

instr roundbass
    kCutoff transeg p5 * 7, 0.2, -3, p5 * 3.5
    aTone = poscil:a(0.7, p5) + poscil:a(0.3, p5 / 2) + butlp(vco2:a(0.5, p5, 0, 0, 0.5), kCutoff)
    desk p4 * tanh(aTone) * held(0.008, 0.06) * pump(0.55), 0, 0, 0
endin

instr pluckbass
    kCutoff transeg 2000, 0.16, -4, 420
    aTone = zdf_2pole(vco2:a(0.8, p5, 0, 0, 0.5), kCutoff, 1.6) + poscil:a(0.4, p5 / 2)
    desk p4 * tanh(1.4 * aTone) * held(0.004, 0.04) * pump(0.55), 0, 0, 0
endin

instr drivebass
    kCutoff transeg 3200, 0.12, -4, 650
    aTone = zdf_2pole(vco2:a(0.7, p5, 0, 0, 0.5) + vco2:a(0.3, p5 * 2.008), kCutoff, 2) + poscil:a(0.45, p5 / 2)
    desk p4 * tanh(1.8 * aTone) * held(0.003, 0.03) * pump(0.65), 0, 0, 0
endin

; Slow and dark, for the menu.
instr pad
    aLeft, aRight saws p5, 6
    kCutoff = 900 + poscil:k(220, 0.2)
    aLevel = p4 * held(0.9, 1.4)
    desk butlp(aLeft, kCutoff) * aLevel, -0.7, 0.35, 0
    desk butlp(aRight, kCutoff) * aLevel, 0.7, 0.35, 0
endin

; Held chords that bounce on the beat.
instr bounce
    aLeft, aRight saws p5, 8
    aLevel = p4 * held(0.03, 0.08) * pump(0.8)
    desk butlp(aLeft, 1500) * aLevel, -0.8, 0.15, 0
    desk butlp(aRight, 1500) * aLevel, 0.8, 0.15, 0
endin

instr stab
    aLeft, aRight saws p5, 10
    kCutoff transeg 4200, 0.2, -4, 1100
    aLevel = p4 * held(0.004, 0.09) * transeg:a(1, 0.3, -3, 0.4)
    desk zdf_2pole(aLeft, kCutoff, 1) * aLevel, -0.7, 0.2, 0.12
    desk zdf_2pole(aRight, kCutoff, 1) * aLevel, 0.7, 0.2, 0.12
endin

; An electric piano.
instr keys
    kBark transeg 1.6, 0.5, -4, 0.5
    aTone = foscili(1, p5, 1, 1, kBark) + poscil:a(transeg:a(0.08, 0.1, -4, 0), p5 * 7)
    desk p4 * buthp(aTone, p5 / 2) * held(0.004, 0.25) * transeg:a(1, 2.5, -4, 0.1), random:i(-0.4, 0.4), 0.25, 0.15
endin

instr mallet
    aBar = poscil:a(1, p5) + poscil:a(0.15, p5 * 2) + poscil:a(transeg:a(0.4, 0.12, -5, 0), p5 * 4)
    desk p4 * aBar * struck(0.002, 0.6), random:i(-0.3, 0.3), 0.18, 0.22
endin

instr pluck
    aLeft, aRight saws p5, 5
    aCore = vco2:a(0.8, p5, 10)
    kCutoff transeg 5000, 0.18, -5, p5 * 1.5
    aLevel = p4 * struck(0.002, 0.55) * 0.5
    desk butlp(aLeft * 0.6 + aCore, kCutoff) * aLevel, -0.5, 0.18, 0.28
    desk butlp(aRight * 0.6 + aCore, kCutoff) * aLevel, 0.5, 0.18, 0.28
endin

instr lead
    kPitch = p5 * cent(poscil:k(linseg:k(0, 0.12, 0, 0.2, 14), 5.5))
    aLeft, aRight saws kPitch, 9
    aCore = vco2:a(0.7, kPitch, 10)
    kCutoff transeg 5000, 0.2, -3, 2400
    aLevel = p4 * held(0.005, 0.07) * transeg:a(1, 0.3, -3, 0.6) * 0.4
    desk butlp(aLeft * 0.7 + aCore, kCutoff) * aLevel, -0.5, 0.2, 0.25
    desk butlp(aRight * 0.7 + aCore, kCutoff) * aLevel, 0.5, 0.2, 0.25
endin

; Short, glassy notes for arpeggios, thrown to either side.
instr spark
    aTone foscili 1, p5, 1, 2, transeg:k(1.3, 0.1, -4, 0.2)
    desk p4 * aTone * struck(0.002, 0.25), random:i(-0.8, 0.8), 0.2, 0.3
endin

instr bell
    aTone = foscili(1, p5, 1, 3, transeg:k(0.9, 0.4, -5, 0.05)) + poscil:a(0.2, p5 * 2.003)
    desk p4 * aTone * struck(0.002, 1.5), random:i(-0.5, 0.5), 0.35, 0.25
endin
