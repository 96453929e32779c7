; Plays a line of steps, spread evenly over its length:
;
;     play <start>, <length>, "<instrument>", <level>, "<steps>"
;
;     a4 c#5    a note           X x o    a loud, plain or soft drum hit
;     Am F C G  a chord          -        holds the step before
;     .         a rest           |        a bar line; all bars of a line must be equally long

opcode refuse, 0, SS
    SWhy, SSteps xin
    prints "error: %s in \"%s\"\n", SWhy, SSteps
    exitnow 1
endop

; Csound itself would only warn of a misspelt instrument, and play on without it.
opcode instrumentNamed, i, S
    SName xin
    iNumber nstrnum SName
    if iNumber <= 0 then
        refuse "an unknown instrument", SName
    endif
    xout iNumber
endop

; The step that starts at a place in a line, and the place of the next one.
opcode stepAt, Si, Si
    SSteps, iFrom xin
    iTo = iFrom + 1
    while iTo < strlen(SSteps) && strindex("#m0123456789", strsub(SSteps, iTo, iTo + 1)) >= 0 do
        iTo += 1
    od
    SStep strsub SSteps, iFrom, iTo
    xout SStep, iTo
endop

; Splits a line into its steps, and counts them.
opcode stepsOf, S[]i, S
    SSteps xin
    SFound[] init strlen(SSteps)
    iCount, iAt, iBars, iBarLength init 0, 0, 0, 0
    SClosed strcat SSteps, "|"
    while iAt < strlen(SClosed) do
        SStep, iAt stepAt SClosed, iAt
        if strcmp(SStep, "|") == 0 then
            iBars += 1
            iBarLength = iBars == 1 ? iCount : iBarLength
            if iCount != iBars * iBarLength then
                refuse "bars of unequal length", SSteps
            endif
        elseif strcmp(SStep, " ") != 0 then
            SFound[iCount] = SStep
            iCount += 1
        endif
    od
    xout SFound, iCount
endop

; The frequency of a note such as "c#5".
opcode pitchOf, i, S
    SNote xin
    iSemitone = strindex("c d ef g a b", strsub(SNote, 0, 1)) + (strindex(SNote, "#") > 0 ? 1 : 0)
    iOctave = strtol(strsub(SNote, strlen(SNote) - 1, strlen(SNote)))
    xout cpsmidinn(12 * (iOctave + 1) + iSemitone)
endop

; How each chord of the key is voiced.
opcode notesOf, S, S
    SChord xin
    if strcmp(SChord, "Am") == 0 then
        SNotes = "a3 c4 e4 g4"
    elseif strcmp(SChord, "F") == 0 then
        SNotes = "f3 a3 c4 e4"
    elseif strcmp(SChord, "C") == 0 then
        SNotes = "g3 c4 e4 g4"
    elseif strcmp(SChord, "G") == 0 then
        SNotes = "g3 b3 d4 g4"
    else
        refuse "an unknown step", SChord
    endif
    xout SNotes
endop

; Instruments are given the level as p4 and the frequency as p5.
opcode strike, 0, SSiii
    SInstrument, SStep, iStart, iLength, iLevel xin
    iForce strindex "oxX", SStep
    if iForce >= 0 then
        schedule instrumentNamed(SInstrument), iStart, iLength, iLevel * (0.4 + 0.3 * iForce), 0
    elseif strindex("abcdefg", strsub(SStep, 0, 1)) >= 0 then
        schedule instrumentNamed(SInstrument), iStart, iLength, iLevel, pitchOf(SStep)
    else
        SNotes[], iCount stepsOf notesOf(SStep)
        iNote = 0
        while iNote < iCount do
            schedule instrumentNamed(SInstrument), iStart, iLength, iLevel / sqrt(iCount), pitchOf(SNotes[iNote])
            iNote += 1
        od
    endif
endop

opcode play, 0, iiSiS
    iStart, iLength, SInstrument, iLevel, SLine xin
    SSteps[], iCount stepsOf SLine
    iStep = iLength / iCount
    iFrom = 0
    while iFrom < iCount do
        iTo = iFrom + 1
        while iTo < iCount && strcmp(SSteps[min(iTo, iCount - 1)], "-") == 0 do
            iTo += 1
        od
        if strcmp(SSteps[iFrom], ".") != 0 then
            strike SInstrument, SSteps[iFrom], iStart + iFrom * iStep, (iTo - iFrom - 0.2) * iStep, iLevel
        endif
        iFrom = iTo
    od
endop

; Plays one sound that slides between two frequencies. The crest is the share of its length at which it is loudest.
;
;     sweep <start>, <length>, "<instrument>", <level>, <from Hz>, <to Hz> [, <crest>]
opcode sweep, 0, iiSiiio
    iStart, iLength, SInstrument, iLevel, iFrom, iTo, iCrest xin
    schedule instrumentNamed(SInstrument), iStart, iLength, iLevel, iFrom, iTo, iCrest
endop
