/*
 * Decides whether a run's character may earn an achievement, and remembers who has had a turn.
 * Both public functions pick their entry through decidingEntry and read the requirement and its
 * completion list by the same index. The turn is noted only after the requirement was met, which
 * keeps a character from counting twice.
 */
#include "progression/achievements/character_requirement.hpp"

#include "core/definitions/character_definition.hpp"

#include <algorithm>
#include <array>

namespace tombrelle {
namespace {

constexpr std::array bothKinds{UsingKind::characters, UsingKind::characterCategories};

bool holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

int idOf(const UsingData& who, UsingKind kind) {
    return kind == UsingKind::characters ? who.character : who.characterCat;
}

// Of several entries of one kind, the last has the say.
std::optional<std::size_t> decidingEntry(const AchievementRecord& record, UsingKind kind) {
    // Bounded by the shorter list, so the index fits both. Two entries are visited as 1, then 0.
    for (std::size_t index = std::min(record.using_.size(), record.usingCompletion.size()); index-- > 0;)
        if (record.using_[index].kind == kind)
            return index;
    return std::nullopt;
}

bool accepts(const UsingEntry& entry, const UsingEntry& hadTheirTurn, const UsingData& who) {
    const int id = idOf(who, entry.kind);
    // A character drawn at random may qualify without being listed, but its own id is still
    // checked for an earlier turn.
    const bool byChance =
        entry.kind == UsingKind::characters && who.randomCharacter && holds(entry.ids, randomCharacterId);
    return (byChance || holds(entry.ids, id)) && (entry.mode == UsingMode::any || !holds(hadTheirTurn.ids, id));
}

} // namespace

bool meetsCharacterRequirement(const AchievementRecord& record, const UsingData& who) {
    return std::ranges::all_of(bothKinds, [&](UsingKind kind) {
        const auto index = decidingEntry(record, kind);
        // A kind without an entry sets no limit; where both have one, both must accept.
        return !index || accepts(record.using_[*index], record.usingCompletion[*index], who);
    });
}

void noteCharactersTurn(AchievementRecord& record, const UsingData& who) {
    for (const UsingKind kind : bothKinds)
        if (const auto index = decidingEntry(record, kind); index && record.using_[*index].mode != UsingMode::any)
            record.usingCompletion[*index].ids.push_back(idOf(who, kind));
}

} // namespace tombrelle
