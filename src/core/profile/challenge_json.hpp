// How challenges look in JSON, in the definitions file and in the profile alike.
#pragma once

#include "core/definitions/powerup_json.hpp"
#include "core/profile/challenge_records.hpp"

namespace tombrelle {

// The parameter has no name because only its type matters: it picks the overload. The names stand
// in the order of the enumerators, so index 2 is "highScore" here and in the enum, and both change
// together.
constexpr auto namesOf(ChallengeObjective) {
    return std::array{"currency", "score", "highScore",  "buyCharacter", "boost",
                      "revive",   "run",   "usePowerUp", "unlockPowerUp"};
}

constexpr auto namesOf(ChallengeList) {
    return std::array{"fixed", "infinitive"};
}

constexpr auto namesOf(ChallengeField) {
    return std::array{"valueX", "valueY", "valueZ"};
}

template <>
struct JsonCodec<ChallengeNumber> {
    static ChallengeNumber read(const Json& json) {
        // The shape of the JSON picks the alternative, not the count of numbers: 5 becomes a
        // double and [5] a list of one. Writing keeps that shape.
        if (json.is_array())
            return fromJson<std::vector<double>>(json);
        return fromJson<double>(json);
    }
    static Json write(const ChallengeNumber& number) {
        return std::visit([](const auto& value) { return asJson(value); }, number);
    }
};

// {"ch1": 2, "ch7": 1}
template <>
struct JsonCodec<ChallengeCompletions::Counts> {
    static ChallengeCompletions::Counts read(const Json& json) {
        require(json.is_object(), "is not an object");
        ChallengeCompletions::Counts counts;
        for (const auto& [key, times] : json.items()) {
            // A key without the prefix or without a number comes out as 0, which the next line
            // refuses along with negative positions. So "ch7" gives 7, while "level7" and "ch0"
            // fail the whole read.
            const int position = key.starts_with("ch") ? numberInKey<int>(key.substr(2)).value_or(0) : 0;
            require(position > 0, key + " names no challenge");
            counts[position] = fromJson<int>(times);
        }
        return counts;
    }
    static Json write(const ChallengeCompletions::Counts& counts) {
        // Made an object at once, because a default Json is null: with no counts the loop adds
        // nothing, and read() refuses null.
        Json json = Json::object();
        for (const auto& [position, times] : counts)
            json["ch" + std::to_string(position)] = times;
        return json;
    }
};

void mapFields(auto& field, Either<ChallengeCompletions> auto& completions) {
    field("fixed", completions.fixed)("infinitive", completions.infinitive);
}

void mapFields(auto& field, Either<ChallengeCondition> auto& condition) {
    // A condition read without its objective would pass for one on currency, the member's default,
    // so this key is required.
    field.required("objective", condition.objective)("dontCollect", condition.dontCollect);
}

// Takes the derived record, since ChallengeRules itself has no valueX to runsAmount. Their types
// differ: runsAmount is a ChallengeField in a definition but an int in a progress record. A field
// added here has to exist in both.
void mapChallengeRules(auto& field, auto& rules) {
    field("objective", rules.objective);
    field("dynamic", rules.dynamic)("minValueX", rules.minValueX)("roundValueToNearest", rules.roundValueToNearest);
    field("valuePowerUp", rules.valuePowerUp)("duringPowerup", rules.duringPowerup)("condition", rules.condition);
    field("exactValue", rules.exactValue)("betweenValue", rules.betweenValue)("moreThan", rules.moreThan);
    field("dontCollect", rules.dontCollect)("continuousRuns", rules.continuousRuns)("inOneRun", rules.inOneRun);
    field("runOverListener", rules.runOverListener)("revive1", rules.revive1)("revive2", rules.revive2);
    field("valueX", rules.valueX)("valueY", rules.valueY)("valueZ", rules.valueZ)("runsAmount", rules.runsAmount);
}

void mapFields(auto& field, Either<ChallengeDefinition> auto& definition) {
    mapChallengeRules(field, definition);
}

void mapFields(auto& field, Either<DynamicChallenge> auto& challenge) {
    mapChallengeRules(field, challenge);
    // The sized targets stand beside the definition's own numbers: "valueY" holds a
    // ChallengeNumber, "_valueY" an int, so neither can take the other's key.
    field("value", challenge.value)("_valueY", challenge._valueY);
}

void mapFields(auto& field, Either<ChallengeProgress> auto& progress) {
    mapChallengeRules(field, progress);
    field("currentValue", progress.currentValue)("currentCompleteRunsValue", progress.currentCompleteRunsValue);
    field("success", progress.success)("allChallengesCompleted", progress.allChallengesCompleted);
    field("blockedUntilRunOverEvent", progress.blockedUntilRunOverEvent);
    field("waitingForRunOverToCompleteChallenge", progress.waitingForRunOverToCompleteChallenge);
    field("clearProgressOnUnblock", progress.clearProgressOnUnblock);
}

} // namespace tombrelle
