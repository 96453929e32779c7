// The player's profile in memory: a value for every key, and whatever else the save file held.
#pragma once

#include "core/profile/profile_key.hpp"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <memory>
#include <unordered_map>

namespace tombrelle {

class ProfileRecord {
public:
    // Every key at its default.
    ProfileRecord();

    // Takes over the values of a JSON object. One of the wrong type is dropped, and unknown keys are kept as they are.
    void read(const nlohmann::json& saved);
    nlohmann::json toJson() const;

    // Both references last as long as the record.
    template <typename Value>
    const Value& get(const ProfileKey<Value>& key) const {
        return std::any_cast<const Value&>(slots.at(&key).value);
    }

    template <typename Value>
    Value& edit(const ProfileKey<Value>& key) {
        Slot& slot = slots.at(&key);
        slot.isSet = true;
        return std::any_cast<Value&>(slot.value);
    }

    // The key reads as its default again, and is left out of the files.
    template <typename Value>
    void remove(const ProfileKey<Value>& key) {
        edit(key) = key.initial;
        slots.at(&key).isSet = false;
    }

private:
    struct Slot {
        std::any value;
        bool isSet = false;
    };

    std::unordered_map<const void*, Slot> slots; // by the address of the key
    std::shared_ptr<const nlohmann::json> unread;
};

} // namespace tombrelle
