// How power-up ids and levels look in JSON.
#pragma once

#include "core/definitions/powerup_id.hpp"
#include "core/json_codec.hpp"

namespace tombrelle {

template <>
struct JsonCodec<PowerupId> : NumberedCodec<PowerupId::powerupSpawnChance> {};

// 0 names no power-up.
template <>
struct JsonCodec<std::optional<PowerupId>> {
    static std::optional<PowerupId> read(const Json& json) {
        return json.is_null() || json == 0 ? std::nullopt : std::optional(fromJson<PowerupId>(json));
    }
    // None is written as null, never as 0, though both read back as none.
    static Json write(std::optional<PowerupId> id) { return id ? asJson(*id) : Json(); }
};

// A plain list in the order of the ids: [2, 0, 0, 0, 1] is a booster at level 2 and a spawn chance
// at level 1, with the rest locked.
template <>
struct JsonCodec<PowerupLevels> {
    static PowerupLevels read(const Json& json) {
        const auto list = fromJson<std::vector<int>>(json);
        // Must precede the copy, which does not check that the array has room.
        require(list.size() == powerupCount, "does not hold a level for each power-up");
        PowerupLevels result;
        std::copy(list.begin(), list.end(), result.levels.begin());
        return result;
    }
    static Json write(const PowerupLevels& value) { return value.levels; }
};

} // namespace tombrelle
