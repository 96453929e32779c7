/*
 * Turns the profile into JSON and back, with one slot of memory for each key. Reading decodes the
 * keys it knows into their slots and keeps the remaining entries aside; writing starts from those
 * entries and lays the set slots over them. What this program does not know thus survives a load
 * and a save. Codecs for single types, and the special form of some flags, sit between the slots
 * and the JSON.
 */
#include "core/profile/profile_record.hpp"

#include "core/log.hpp"
#include "core/profile/achievement_json.hpp"
#include "core/profile/all_keys.hpp"
#include "core/profile/challenge_json.hpp"

namespace tombrelle {

// {"1": true, "2": true}
template <>
struct JsonCodec<std::set<int>> {
    static std::set<int> read(const Json& json) {
        require(json.is_object(), "is not an object");
        std::set<int> members;
        // Entries whose key is no number, or whose value is not true, are skipped without an
        // error: {"1": true, "2": false} gives only 1.
        for (const auto& [key, isMember] : json.items())
            if (const auto member = numberInKey<int>(key); member && isMember == true)
                members.insert(*member);
        return members;
    }
    static Json write(const std::set<int>& members) {
        Json json = Json::object();
        for (const int member : members)
            json[std::to_string(member)] = true;
        return json;
    }
};

// A reward is a number of stars, or an object that marks the secret character.
template <>
struct JsonCodec<DailyRewardDay> {
    static DailyRewardDay read(const Json& json) {
        DailyRewardDay day;
        FieldReader field(json);
        field.required("day", day.day)("granted", day.granted);
        // An object leaves the reward empty, and write turns an empty reward back into such an
        // object. Anything else, even an absent reward, is read as a required number.
        if (!json.value("reward", Json()).is_object())
            field.required("reward", day.reward);
        return day;
    }
    static Json write(const DailyRewardDay& day) {
        Json json = FieldWriter()("day", day.day)("granted", day.granted).object;
        json["reward"] = day.reward ? Json(*day.reward) : Json{{"secretCharacter", true}};
        return json;
    }
};

void mapFields(auto& field, Either<NetworkAchievement> auto& achievement) {
    field("identifier", achievement.identifier)("isCompleted", achievement.isCompleted);
    field("currentSteps", achievement.currentSteps)("percentComplete", achievement.percentComplete);
}

namespace {

template <typename Value>
Value decode(const ProfileKey<Value>& key, const Json& json) {
    // Has to mirror encode, which writes these flags as 1 or 0. Any number but 0 reads as true.
    if constexpr (std::same_as<Value, bool>)
        if (key.saved == Saved::asNumber)
            return fromJson<int>(json) != 0;
    return fromJson<Value>(json);
}

template <typename Value>
Json encode(const ProfileKey<Value>& key, const Value& value) {
    if constexpr (std::same_as<Value, bool>)
        if (key.saved == Saved::asNumber)
            return value ? 1 : 0;
    return asJson(value);
}

} // namespace

ProfileRecord::ProfileRecord() : unread(std::make_shared<const Json>(Json::object())) {
    forEachProfileKey([this](const auto& key) {
        // Slots are found by the key's address, so a copy of a key would not find its slot. Keys
        // of the other two kinds start unset and stay out of the JSON until edited.
        slots[&key] = {key.initial, key.saved == Saved::always || key.saved == Saved::asNumber};
    });
}

void ProfileRecord::read(const Json& saved) {
    // Entries left from an earlier read take part again, and the newly saved ones win over them.
    Json rest = *unread;
    rest.update(saved);
    forEachProfileKey([&](const auto& key) {
        const auto found = rest.find(key.name);
        // A notReadBack entry is not erased, so it stays among the unread ones and toJson carries
        // it on until a set value replaces it.
        if (found == rest.end() || key.saved == Saved::notReadBack)
            return;
        try {
            // Decoded before edit is called, since edit marks the slot as set. A value that fails
            // to decode leaves its slot untouched.
            auto value = decode(key, *found);
            edit(key) = std::move(value);
        } catch (const std::invalid_argument& fault) {
            log::warn("The saved {} is dropped: {}", key.name, fault.what());
        }
        rest.erase(found);
    });
    // Copies of a record share this JSON. Replacing the pointer rather than changing the JSON
    // leaves the other copies as they were.
    unread = std::make_shared<const Json>(std::move(rest));
}

Json ProfileRecord::toJson() const {
    Json json = *unread;
    forEachProfileKey([&](const auto& key) {
        if (!slots.at(&key).isSet)
            return;
        if (Json value = encode(key, get(key)); !value.is_null())
            json[key.name] = std::move(value);
    });
    return json;
}

} // namespace tombrelle
