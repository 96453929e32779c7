// Which stems there are, in which order they are loaded, and which of them the next loop of a run plays.
#pragma once

#include "engine/random.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tombrelle {

enum class StemPart { drums, bass, synth1, synth2 };
inline constexpr int stemPartCount = 4;

// The variation, from 1, that a drawn fraction picks; 0 for none.
int pickStemVariation(StemPart part, double fraction, bool synth2Variation1Blocked);

class StemChooser {
public:
    // By part. A part that rests has no name. The names last as long as the chooser.
    using Loop = std::array<std::string_view, stemPartCount>;

    explicit StemChooser(Random random);

    // The names of the next group to load, which can be chosen from now on; none once all are loaded.
    std::vector<std::string> takeNextGroup();

    void startRun();
    void nextStage();

    // A new stage opens with the first variation of every part.
    Loop chooseLoop(bool stageChanged);

    // Moves the last stage's bass on to its other line, as every loop of that stage does.
    void alternateBass();

    // The stems that the present stage may play beyond the groups loaded so far: both bass lines of the last stage.
    std::vector<std::string_view> stemsBeyondGroups() const;

private:
    using Variations = std::array<int, stemPartCount>;

    Variations drawVariations();

    Random random;
    std::array<std::array<std::array<std::string, stemPartCount>, 5>, 3> names; // by stage, variation and part
    std::size_t groupsLoaded = 0;
    int currentGameplayStage = 0;
    int stage3Variation = 1;
    bool stage3SynthVariation1Blocked = false;
};

} // namespace tombrelle
