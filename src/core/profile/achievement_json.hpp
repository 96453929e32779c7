// How achievements look in JSON, in the definitions file and in the profile alike.
#pragma once

#include "core/definitions/powerup_json.hpp"
#include "core/profile/achievement_record.hpp"

namespace tombrelle {

// The names stand in the order of the enumerators, and "using" belongs to `using_`, which cannot
// be spelt like the keyword. An objective that is added or moved needs the same change here.
// Profiles contain these names, so a renamed one no longer matches what is already stored.
constexpr auto namesOf(AchievementObjective) {
    return std::array{"currency",
                      "score",
                      "highscore",
                      "buyCharacter",
                      "unlockNumberOfCharacters",
                      "unlockSpecificCharacters",
                      "usingPowerup",
                      "run",
                      "completeNumberOfChallenges",
                      "screenshotShared",
                      "amountOfCurrency",
                      "using"};
}

constexpr auto namesOf(IncrementalType) {
    return std::array{"valueX", "valueZ", "valueUsing", "unlockCharacters"};
}

// The third mode is written as its number.
constexpr auto namesOf(UsingMode) {
    // UsingMode::number has no name here, so the codec below must deal with it before it turns a
    // mode into a name.
    return std::array{"all", "any"};
}

constexpr auto namesOf(UsingKind) {
    return std::array{"characters", "characterCategories"};
}

// [mode, kind, ids]
template <>
struct JsonCodec<UsingEntry> {
    // ["any", "characters", [3, 5]] gives the mode `any` and the number 0, while [2, "characters",
    // [3, 5, 8]] gives the mode `number` and the number 2.
    static UsingEntry read(const Json& json) {
        // The length is checked first because the three elements are then read by position.
        require(json.is_array() && json.size() == 3, "is not a list of mode, kind and ids");
        const bool counted = json[0].is_number();
        return {.mode = counted ? UsingMode::number : fromJson<UsingMode>(json[0]),
                .number = counted ? fromJson<int>(json[0]) : 0,
                .kind = fromJson<UsingKind>(json[1]),
                .ids = fromJson<std::vector<int>>(json[2])};
    }
    static Json write(const UsingEntry& entry) {
        // The number is written only in its own mode, in the place of the mode's name. In the
        // other modes it is dropped, and reads back as 0.
        const bool counted = entry.mode == UsingMode::number;
        return Json::array(
            {counted ? asJson(entry.number) : asJson(entry.mode), asJson(entry.kind), asJson(entry.ids)});
    }
};

void mapFields(auto& field, Either<CharacterCount> auto& count) {
    field("value", count.value)("done", count.done);
}

template <>
struct JsonCodec<std::map<int, CharacterCount>> {
    static std::map<int, CharacterCount> read(const Json& json) {
        require(json.is_object(), "is not an object");
        std::map<int, CharacterCount> counts;
        // JSON keys are text, so the id is parsed from the key: {"7": {"value": 3, "done": true}}
        // gives the id 7 a count of 3 that is done. An entry whose key is not a number is passed
        // over without an error.
        for (const auto& [key, count] : json.items())
            if (const auto id = numberInKey<int>(key))
                counts[*id] = fromJson<CharacterCount>(count);
        return counts;
    }
    static Json write(const std::map<int, CharacterCount>& counts) {
        Json json;
        for (const auto& [id, count] : counts)
            json[std::to_string(id)] = asJson(count);
        return json;
    }
};

void mapFields(auto& field, Either<AchievementIds> auto& ids) {
    field("gamecenter", ids.gamecenter)("google", ids.google);
}

void mapFields(auto& field, Either<AchievementCondition> auto& condition) {
    field.required("objective", condition.objective);
}

// Has a name of its own so that the mapping of a record can call it and lay the rules flat in the
// same JSON object as the progress. Only the objective is required. A member added to
// AchievementRules must be listed here as well, or it is neither read nor written.
void mapAchievementRules(auto& field, auto& rules) {
    field.required("objective", rules.objective)("ids", rules.ids)("descriptionHidden", rules.descriptionHidden);
    field("valueX", rules.valueX)("valueY", rules.valueY)("valueZ", rules.valueZ);
    field("exactValue", rules.exactValue)("betweenValue", rules.betweenValue)("inOneRun", rules.inOneRun);
    field("duringPowerup", rules.duringPowerup)("usingPowerup", rules.usingPowerup)("condition", rules.condition);
    field("using", rules.using_)("unlockCharacters", rules.unlockCharacters);
}

void mapFields(auto& field, Either<AchievementRecord> auto& record) {
    mapAchievementRules(field, record);
    field("typeId", record.typeId)("incrementalType", record.incrementalType)("incremental", record.incremental);
    // These two stay empty when they are absent, which is not the same as 0: progress() takes
    // currentIncremental if there is one, then currentValue, and only then 0.
    field("currentValue", record.currentValue)("currentIncremental", record.currentIncremental);
    // The first goes through the [mode, kind, ids] codec, the second through the one that uses
    // character ids as keys.
    field("usingCompletion", record.usingCompletion)("characterCounts", record.characterCounts);
    field("unlockedCharacters", record.unlockedCharacters);
    // `success` has to be read before analyticsReported, which falls back on its value: a profile
    // with `success` true and no analyticsReported loads as already reported. With the order
    // reversed, the fallback would be the default, false.
    field("success", record.success)("initialCheckCompleted", record.initialCheckCompleted);
    field("waitingForRunOverToCompleteChallenge", record.waitingForRunOverToCompleteChallenge);
    field("blockedUntilRunOverEvent", record.blockedUntilRunOverEvent);
    field("clearProgressOnUnblock", record.clearProgressOnUnblock);
    field("popupShown", record.popupShown)("requestOnly", record.requestOnly);
    // Profiles from before the analytics counted completions have reported every one they hold.
    field("analyticsReported", record.analyticsReported, record.success);
}

} // namespace tombrelle
