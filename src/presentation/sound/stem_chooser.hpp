// Which stems there are, in which order they are loaded, and which of them the next loop of a run plays.
#pragma once

#include "engine/random.hpp"

#include <array>
#include <string>
#include <vector>

namespace tombrelle {

enum class StemPart { drums, bass, synth1, synth2 };
inline constexpr int stemPartCount = 4;

// The variation, from 1, that a drawn fraction picks; 0 for none.
int pickStemVariation(StemPart part, double fraction, bool synth2Variation1Blocked);

class StemChooser {
public:
    // By part. A part that rests has no name.
    using Loop = std::array<std::string, stemPartCount>;

    explicit StemChooser(Random random) : random(random) {}

    // The names of the next group to load, which can be chosen from now on; none once all are loaded.
    std::vector<std::string> takeNextGroup();

    void startRun();
    void nextStage();

    // A new stage opens with the first variation of every part.
    Loop chooseLoop(bool stageChanged);

    // Moves the last stage's bass on to its other line, as every loop of that stage does.
    void alternateBass();

private:
    using Variations = std::array<int, stemPartCount>;

    Variations drawVariations();

    Random random;
    std::size_t groupsLoaded = 0;
    int currentGameplayStage = 0;
    int stage3Variation = 1;
    bool stage3SynthVariation1Blocked = false;
};

} // namespace tombrelle
