/*
 * Decides which stems of the run's music are loaded next and which of them the next loop plays.
 * takeNextGroup() walks through `groups` in order, and drawVariations() draws only from the groups
 * taken so far. startRun() and nextStage() set the stage; chooseLoop() then draws for it, but also
 * changes state, since each loop of the last stage moves the bass on and lets the second synth
 * into the loops after it.
 */
#include "presentation/sound/stem_chooser.hpp"

#include "core/properties/sound.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace tombrelle {
namespace {

constexpr std::array currentGameplayStages{"0_30", "30_60", "60_inf"};
constexpr std::array partNames{"drums", "bass", "synth_1", "synth_2"};
constexpr int lastStage = currentGameplayStages.size() - 1;
constexpr int bassLinesOfLastStage = 2;

struct StemGroup {
    int stage;
    int variation;

    // Earlier stages have no second synth, and the last one has a bass only in variations 1 and 2.
    // So {2, 2} has four stems, while {2, 3} and {0, 1} have three.
    bool has(StemPart part) const {
        if (stage == lastStage)
            return part != StemPart::bass || variation <= bassLinesOfLastStage;
        return part != StemPart::synth2;
    }
};

// One variation of every stage comes first, so that the very first run has music however far it gets.
constexpr std::array<StemGroup, 12> groups{
    {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}}};

std::string stemName(StemGroup group, int part) {
    return fmt::format("stage_{}_var_{}_cc_{}", currentGameplayStages[group.stage], group.variation, partNames[part]);
}

} // namespace

// Made once, so that choosing a loop in the middle of a run costs no memory.
StemChooser::StemChooser(Random random) : random(random) {
    // Names are also made for parts that has() denies. chooseLoop() does not pick those: it rests
    // the second synth before the last stage and sets the last stage's bass itself.
    for (const StemGroup& group : groups)
        for (int part = 0; part < stemPartCount; ++part)
            names[group.stage][group.variation][part] = stemName(group, part);
}

int pickStemVariation(StemPart part, double fraction, bool synth2Variation1Blocked) {
    const auto& thresholds = properties::musicVariations[static_cast<int>(part)];
    // The thresholds must ascend. With 0.25, 0.5 and 0.75, a fraction of 0.3 gives variation 2,
    // exactly 0.25 gives 1, and 0.8 lies beyond them all and gives 0. A blocked variation 1
    // becomes a rest and is not drawn again.
    const auto match = std::ranges::lower_bound(thresholds, fraction);
    const int variation = match == thresholds.end() ? 0 : static_cast<int>(match - thresholds.begin()) + 1;
    return part == StemPart::synth2 && synth2Variation1Blocked && variation == 1 ? 0 : variation;
}

std::vector<std::string> StemChooser::takeNextGroup() {
    std::vector<std::string> names;
    if (groupsLoaded == groups.size())
        return names;
    const StemGroup group = groups[groupsLoaded++];
    for (int part = 0; part < stemPartCount; ++part)
        if (group.has(static_cast<StemPart>(part)))
            names.push_back(stemName(group, part));
    return names;
}

void StemChooser::startRun() {
    // `groupsLoaded` is left alone, so a later run draws from everything that earlier ones have
    // loaded.
    currentGameplayStage = 0;
    stage3Variation = 1;
    stage3SynthVariation1Blocked = false;
}

void StemChooser::nextStage() {
    currentGameplayStage = std::min(currentGameplayStage + 1, lastStage);
}

void StemChooser::alternateBass() {
    // The line goes from 1 to 2 (1 % 2 + 1) and from 2 back to 1 (2 % 2 + 1).
    if (currentGameplayStage == lastStage)
        stage3Variation = stage3Variation % bassLinesOfLastStage + 1;
}

std::vector<std::string_view> StemChooser::stemsBeyondGroups() const {
    std::vector<std::string_view> stems;
    // chooseLoop() plays these lines whichever groups have been taken, so they are needed even
    // while {2, 2} is still to come. The views point into `names`.
    if (currentGameplayStage == lastStage)
        for (int line = 1; line <= bassLinesOfLastStage; ++line)
            stems.push_back(names[lastStage][line][static_cast<int>(StemPart::bass)]);
    return stems;
}

StemChooser::Variations StemChooser::drawVariations() {
    std::array<int, groups.size()> variationsLoaded{};
    std::size_t count = 0;
    // After five groups, for example, stage 0 has variations 1, 2 and 3 to draw from and stage 1
    // only variation 1. With none for the stage, every part rests.
    for (const StemGroup& group : std::span(groups).first(groupsLoaded))
        if (group.stage == currentGameplayStage)
            variationsLoaded[count++] = group.variation;
    const std::span loaded = std::span(variationsLoaded).first(count);

    Variations variations{};
    for (int part = 0; part < stemPartCount && !loaded.empty(); ++part)
        variations[part] =
            groupsLoaded == groups.size()
                ? pickStemVariation(static_cast<StemPart>(part), random.fraction(), stage3SynthVariation1Blocked)
                : random.pick(loaded);
    return variations;
}

StemChooser::Loop StemChooser::chooseLoop(bool stageChanged) {
    const bool isFresh = stageChanged && currentGameplayStage > 0;
    Variations variations = isFresh ? Variations{1, 1, 1, 1} : drawVariations();
    auto& [drums, bass, synth1, synth2] = variations;

    // The second synth joins in the last stage, from its second loop on.
    if (!stage3SynthVariation1Blocked)
        synth2 = 0;
    if (currentGameplayStage == lastStage) {
        // Replaces whatever was drawn, a rest included.
        bass = stage3Variation;
        alternateBass();
        // Set after the test above, so that this loop still rests the second synth and the next
        // one may have it.
        stage3SynthVariation1Blocked = true;
    }

    Loop loop;
    for (int part = 0; part < stemPartCount; ++part)
        if (variations[part] != 0)
            loop[part] = names[currentGameplayStage][variations[part]][part];
    return loop;
}

} // namespace tombrelle
