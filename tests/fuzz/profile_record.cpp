// The profile's JSON payload, as a save file holds it. The input is any JSON value: as the whole payload when it is an
// object, and as the value of each key in turn, so that every key meets values of every type. A value of the wrong
// type is dropped, and what the record saves reads back as itself.
#include "core/profile/profile_record.hpp"

#include "core/profile/all_keys.hpp"
#include "fuzzing.hpp"

#include <nlohmann/json.hpp>

using namespace tombrelle;

namespace {

void readsAndSavesAlike(const nlohmann::json& payload) {
    ProfileRecord record;
    record.read(payload);
    const nlohmann::json saved = record.toJson();
    fuzz::holds(saved.is_object(), "the record saves an object");

    ProfileRecord again;
    again.read(saved);
    fuzz::holds(again.toJson() == saved, "what the record saves reads back as itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json value = nlohmann::json::parse(fuzz::textOf(data, size), nullptr, false);
    if (value.is_discarded())
        return 0;
    if (value.is_object())
        readsAndSavesAlike(value);
    forEachProfileKey([&](const auto& key) { readsAndSavesAlike({{key.name, value}}); });
    return 0;
}
