/*
 * Moves the player along the ladder by reading and writing profile keys, so the position survives
 * in the profile rather than in this object. `setChallenge` finds the next playable entry, resumes
 * or builds its record, arms it and words its description. `stepUp` then books the completion
 * against the stored position, and `saveLastCompletedChallengeIdx` derives the index from what was
 * booked. That order matters, because `isFinished` and `index` read only the stored index.
 */
#include "progression/challenges/challenge_ladder.hpp"

#include "core/events/analytics_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/log.hpp"
#include "core/properties/challenges.hpp"
#include "core/util/numbers.hpp"
#include "engine/failure.hpp"
#include "engine/random.hpp"
#include "progression/challenges/challenge_counter.hpp"
#include "progression/challenges/challenge_setup.hpp"

namespace tombrelle {

void ChallengeLadder::loadChallengeData(const std::filesystem::path& resourceFolder, Random& random) {
    try {
        challengesData = ChallengesData::load(resourceFolder);
    } catch (const ResourceError& error) {
        // The ladder is not started after a failed load, so the saved record is left as it was.
        log::error("{}", error.what());
        consistent(false, "Chalenges data load error!");
        return;
    }
    // This goes before `start`, which reads the position and completions that the jump stores.
    if constexpr (developmentBuild && properties::devChallengeStartIndex > 0)
        jumpAhead(properties::devChallengeStartIndex, random);
    start(challengesData);
}

void ChallengeLadder::start(ChallengesData data) {
    challengesData = std::move(data);
    // An unfinished single-run record has to go first, or `setChallenge` would resume it with its
    // old count.
    dropUnfinishedRun();
    setChallenge();
}

void ChallengeLadder::setChallenge() {
    if (isFinished()) {
        finish();
        return;
    }
    const auto position =
        challengesData.nextPlayable(savedPosition(), player.getValue(keys::challengeTaskTimesCompleted));
    // With nothing left to play, the stored record and position stay untouched.
    if (!position)
        return;
    // The entry found may lie beyond the saved position, as used-up entries are passed over.
    // Storing it lets `stepUp` book the completion against the right entry.
    standBefore(*position);

    const auto& saved = player.getValue(keys::currentChallengeProgressOpt);
    ChallengeProgress record = saved && saved->objective && !saved->success ? *saved : newRecord(*position);
    // Arming precedes the description because a high score challenge gets its target here: with a
    // best score of 500 the text must name 501.
    ChallengeCounter(record, player.editValue(keys::currentChallengeRuns, doNotWriteToFile)).arm(player.getBestScore());

    const LanguageText* const entry = needs.language.find(descriptionKey(*position));
    description = entry ? describeChallenge(*entry, record) : LanguageText{};
    player.setValue(keys::currentChallengeProgressOpt, std::move(record), doNotWriteToFile);
    saveLastCompletedChallengeIdx();
}

void ChallengeLadder::stepUp() {
    // The position is copied before anything is written. With 2 as the last completed task it is
    // task 3, whose completions rise by one, and 3 becomes the last completed.
    const LadderPosition position = savedPosition();
    ++player.editValue(keys::challengeTaskTimesCompleted, doNotWriteToFile).of(position.list)[position.taskNumber];
    player.setValue(keys::lastTaskCompleted, position.taskNumber, doNotWriteToFile);
    player.stopDynamicChallenge();
}

void ChallengeLadder::saveLastCompletedChallengeIdx() {
    const int completed =
        challengesData.ladderIndex(savedPosition(), player.getValue(keys::challengeTaskTimesCompleted));
    player.setValue(keys::lastCompletedChallengeIndex, completed, doNotWriteToFile);

    needs.loop.events.dispatch(eventTypeChallengeCompleted, {.value = completed, .overwrite = true});
    // Until the flag is set, each save at or above the threshold makes this call again.
    if (!needs.services.cpsInitialized && completed >= properties::challengeNumberRequiredForCrossPromo)
        callIfSet(needs.initCpsAfterChallengeCompled);
    needs.loop.events.dispatch(eventTypeGAChallengeComplete, {.challenge_number = threeDigits(completed)});
}

LadderPosition ChallengeLadder::savedPosition() const {
    return {player.getValue(keys::lastChallengeType), player.getValue(keys::lastTaskCompleted) + 1};
}

void ChallengeLadder::standBefore(LadderPosition position) {
    player.setValue(keys::lastChallengeType, position.list, doNotWriteToFile);
    player.setValue(keys::lastTaskCompleted, position.taskNumber - 1, doNotWriteToFile);
}

// Leaving the game in the middle of a run must not carry that run's count into another.
void ChallengeLadder::dropUnfinishedRun() {
    const auto& saved = player.getValue(keys::currentChallengeProgressOpt);
    if (!saved || !saved->inOneRun)
        return;
    player.removeValue(keys::currentChallengeProgressOpt);
    player.setValue(keys::currentChallengeRuns, 0);
    needs.flags.exploited = true;
}

ChallengeProgress ChallengeLadder::newRecord(LadderPosition position) {
    // `at` throws for a task outside its list, so the position should come from `nextPlayable`.
    const ChallengeDefinition& definition = challengesData.at(position);
    const int times = timesCompleted(player.getValue(keys::challengeTaskTimesCompleted), position);
    ChallengeProgress record = buildChallengeRecord(
        definition, times, [&](double number) { return player.getValueMultiplied(number, definition); });
    if (!definition.dynamic)
        return record;

    // A dynamic challenge already under way keeps its session; only a new one starts from a reset
    // session.
    if (!player.getValue(keys::currentDynamicChallenge)) {
        player.resetSession();
        player.startDynamicChallenge(definition);
    }
    // The targets that the count is held against, which are also the totals that the bar shows.
    if (auto& dynamic = player.editValue(keys::currentDynamicChallenge, doNotWriteToFile)) {
        dynamic->value = record.valueX;
        dynamic->_valueY = record.valueY;
    }
    return record;
}

void ChallengeLadder::finish() {
    ChallengeProgress record;
    record.currentValue = 0;
    record.allChallengesCompleted = true;
    player.setValue(keys::currentChallengeProgressOpt, record);
    player.removeValue(keys::newChallenge);
    description = needs.language[texts::allChallengesCompletedLabel];
}

void ChallengeLadder::jumpAhead(int challenges, Random& random) {
    const auto makeUp = [&](const ProfileKey<std::vector<int>>& statistic, std::size_t count, int highest) {
        std::vector<int>& values = player.editValue(statistic);
        values.resize(count);
        // Each statistic gets exactly `count` random entries, and older values are overwritten.
        for (int& value : values)
            value = random.upTo(highest);
    };
    makeUp(keys::top10Stars, 10, 10);
    makeUp(keys::top10Scores, 10, 4);
    makeUp(keys::top100Scores, 100, 10);

    const LadderStanding standing = challengesData.standingAfter(challenges);
    // `standBefore` stores one less than the task it is given, hence the added one: a last
    // completed task of 4 is passed as 5 and stored as 4.
    standBefore({standing.list, standing.lastTaskCompleted + 1});
    player.setValue(keys::challengeTaskTimesCompleted, standing.completions);
    player.removeValue(keys::currentChallengeProgressOpt);
    player.setValue(keys::currentChallengeRuns, 0);
    // The index is worked out from the position and completions, so both must be stored by now.
    saveLastCompletedChallengeIdx();
}

} // namespace tombrelle
