; Adds the echo and the room to the dry bus. It is defined last so that it runs after every voice.

instr master
    aFar init 0
    aNear delay butlp(buthp(gaEcho, 300) + 0.4 * aFar, 3200), giBeat * 0.75
    aFar delay aNear * 0.6, giBeat * 0.75
    aSend = buthp(gaRoom + 0.2 * aNear, 250)
    aRoomLeft, aRoomRight reverbsc aSend, aSend, 0.76, 6500
    outs buthp(gaLeft + aNear + aRoomLeft, 28), buthp(gaRight + aFar + aRoomRight, 28)
    clear gaLeft, gaRight, gaRoom, gaEcho
endin

schedule "master", 0, -1
