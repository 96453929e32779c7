/*
 * Builds records from definitions and keeps stored ones in step with them. reconcileAchievements
 * pairs the two by position: a record with the same objective goes through refresh, which keeps
 * its progress, and the others are made anew by createAchievement. initialProgressCheck relies on
 * the rules set there, fills the counters from what the profile knows, and leaves the verdict to
 * checkAchievementState.
 */
#include "progression/achievements/achievement_setup.hpp"

#include "core/language/language.hpp"
#include "core/log.hpp"
#include "progression/achievements/achievement_counting.hpp"

namespace tombrelle {
namespace {

// The order of entries matters, because a number replaces the sum so far: three ids under all and
// then an any give 4, while a number of 5 after them gives 5.
int sizeOf(const std::vector<UsingEntry>& requirement) {
    int size = 0;
    for (const UsingEntry& entry : requirement) {
        switch (entry.mode) {
        case UsingMode::all: size += static_cast<int>(entry.ids.size()); break;
        case UsingMode::any: ++size; break;
        case UsingMode::number: size = entry.number; break;
        }
    }
    return size;
}

std::optional<int> stepsOf(const AchievementDefinition& definition) {
    if (!definition.incremental)
        return std::nullopt;
    switch (*definition.incremental) {
    case IncrementalType::valueX: return definition.valueX;
    case IncrementalType::valueZ: return definition.valueZ;
    case IncrementalType::valueUsing: return sizeOf(definition.using_);
    case IncrementalType::unlockCharacters: return definition.unlockCharacters.size();
    }
    return std::nullopt;
}

void takeRules(AchievementRecord& record, int typeId, const AchievementDefinition& definition) {
    // Only the part shared with the definition is overwritten, so the progress in the record
    // survives a refresh.
    static_cast<AchievementRules&>(record) = definition;
    record.typeId = typeId;
    record.incrementalType = definition.incremental;
    record.incremental = stepsOf(definition);
    // Has to follow the copy above, which would overwrite it: done in one go, the target is the
    // length of the list.
    if (record.objective == AchievementObjective::unlockSpecificCharacters && !record.incremental)
        record.valueX = record.unlockCharacters.size();
}

void refresh(AchievementRecord& record, int typeId, const AchievementDefinition& definition) {
    if (definition.incremental == IncrementalType::unlockCharacters)
        record.currentIncremental = record.unlockedCharacters.size();
    // The completion list is read side by side with the requirement, so it needs a slot for each
    // entry. If it is too short, the stored rules stay.
    if (consistent(record.usingCompletion.size() >= definition.using_.size(),
                   "BANG!! Clear sandbox if you changed achievements.json"))
        takeRules(record, typeId, definition);
}

} // namespace

AchievementRecord createAchievement(int typeId, const AchievementDefinition& definition, std::string_view text) {
    using enum IncrementalType;
    AchievementRecord record;
    takeRules(record, typeId, definition);

    // Keeps kind and mode of each entry but empties its ids, which noteCharactersTurn fills again.
    record.usingCompletion = record.using_;
    for (UsingEntry& entry : record.usingCompletion)
        entry.ids.clear();

    // Which counters exist decides how deeds are counted. A plain valueX gets only currentValue,
    // valueZ gets both, one for the value and one for the steps, and a record with no target may
    // get neither.
    if (definition.incremental || text.find("valueUsing") != std::string_view::npos)
        record.currentIncremental = 0;
    else if (record.valueX)
        record.currentValue = 0;
    if (definition.incremental == valueZ || definition.incremental == unlockCharacters)
        record.currentValue = 0;
    return record;
}

void reconcileAchievements(std::vector<AchievementRecord>& records, std::span<const AchievementDefinition> definitions,
                           const Language& language) {
    // Taken before the resize, because a fresh slot could match a definition by its default
    // objective and pass for a stored record.
    const std::size_t stored = records.size();
    records.resize(definitions.size());
    for (std::size_t index = 0; index < definitions.size(); ++index) {
        const AchievementDefinition& definition = definitions[index];
        const int typeId = static_cast<int>(index) + 1;
        if (index < stored && records[index].objective == definition.objective)
            refresh(records[index], typeId, definition);
        else
            records[index] = createAchievement(
                typeId, definition, language.getAchievementTranslation(typeId).text.value_or(definition.description));
    }
}

void initialProgressCheck(AchievementRecord& record, const KnownProgress& known) {
    using enum AchievementObjective;
    if (record.success)
        return;

    std::optional<int>& counter = record.currentIncremental ? record.currentIncremental : record.currentValue;
    const bool countsSteps = record.incrementalType == IncrementalType::valueX;
    if (record.objective == unlockNumberOfCharacters && countsSteps) {
        counter = known.charactersWon;
    } else if (record.objective == completeNumberOfChallenges && (countsSteps || !record.incremental)) {
        counter = known.challengesCompleted;
    } else if (record.objective == unlockSpecificCharacters) {
        // Starts from the wanted characters and strikes out those not owned, so the list and the
        // counter agree.
        record.unlockedCharacters = record.unlockCharacters;
        std::erase_if(record.unlockedCharacters, [&](int id) { return !known.ownedCharacters.contains(id); });
        counter = record.unlockedCharacters.size();
    }

    checkAchievementState(record, {});
    // True only for what this check itself completed; records finished earlier have returned above
    // with their flag untouched.
    record.initialCheckCompleted = record.success;
}

} // namespace tombrelle
