/*
 * Builds a challenge's record from its definition in a strict order: choose the numbers, lift them
 * to the minimum, widen the range, copy the number of runs, and last shift "more than" targets.
 * The wording functions undo that last shift, so the text names the number that was set.
 */
#include "progression/challenges/challenge_setup.hpp"

#include "core/util/numbers.hpp"
#include "core/util/strings.hpp"

#include <fmt/core.h>

namespace tombrelle {
namespace {

constexpr int narrowestRange = 2;

std::optional<int> valueOf(const ChallengeProgress& record, ChallengeField field) {
    if (field == ChallengeField::valueX)
        return record.valueX;
    return field == ChallengeField::valueY ? record.valueY : record.valueZ;
}

void raiseRange(ChallengeProgress& record, int amount) {
    if (record.valueX)
        *record.valueX += amount;
    if (record.valueY)
        *record.valueY += amount;
}

} // namespace

ChallengeProgress buildChallengeRecord(const ChallengeDefinition& definition, int timesCompleted,
                                       const DynamicSizing& sizeToPlayer) {
    const auto choose = [&](const std::optional<ChallengeNumber>& number, const DynamicSizing& size) {
        // An absent number and a list that is used up both leave the target empty.
        const auto chosen = number ? numberAfter(*number, timesCompleted) : std::nullopt;
        return chosen ? std::optional(size(*chosen)) : std::nullopt;
    };
    const DynamicSizing asGiven = rounded;
    const DynamicSizing& size = definition.dynamic ? sizeToPlayer : asGiven;

    ChallengeProgress record{static_cast<const ChallengeRules&>(definition)};
    record.valueX = choose(definition.valueX, size);
    record.valueY = choose(definition.valueY, size);
    // Unlike the other two, this number is not sized to the player, even in a dynamic challenge.
    record.valueZ = choose(definition.valueZ, asGiven);

    // Both ends move by the same amount, which keeps the width: 3 to 8 with a minimum of 5 becomes
    // 5 to 10.
    if (definition.dynamic && record.valueX && definition.minValueX)
        raiseRange(record, std::max(*definition.minValueX - *record.valueX, 0));
    // A range of 5 to 6 is widened to 5 to 7.
    if (record.valueX && record.valueY)
        record.valueY = std::max(*record.valueY, *record.valueX + narrowestRange);
    if (definition.runsAmount) {
        // Copied before the shift below, so "more than" does not add a run.
        record.runsAmount = valueOf(record, *definition.runsAmount);
        record.currentCompleteRunsValue = 0;
    }
    // "More than 50" is stored as 51, because the counter accepts a value equal to its target.
    if (record.moreThan)
        raiseRange(record, 1);
    return record;
}

std::optional<int> namedNumber(const ChallengeProgress& record, std::optional<int> target) {
    return target && record.moreThan ? *target - 1 : target;
}

// Task 7 of the fixed list gives "challengesFixed7InfoWidget".
std::string descriptionKey(LadderPosition position) {
    return fmt::format("challenges{}{}InfoWidget", position.list == ChallengeList::fixed ? "Fixed" : "Infinitive",
                       position.taskNumber);
}

LanguageText describeChallenge(LanguageText entry, const ChallengeProgress& record) {
    const auto fillIn = [&](std::string_view placeholder, std::optional<int> number) {
        // Without a number the placeholder stays in the text.
        if (number)
            entry.text = replaceAll(entry.text, placeholder, std::to_string(*number));
    };
    fillIn("[valueX]", namedNumber(record, record.valueX));
    fillIn("[valueY]", namedNumber(record, record.valueY));
    fillIn("[valueZ]", record.valueZ);
    return entry;
}

} // namespace tombrelle
