/*
 * Loads the power-ups and refuses a file that breaks what the lookups by id and level count on.
 * Each power-up is checked on its own as its fields are read, then load checks the number and
 * order of the whole list.
 */
#include "core/definitions/powerups.hpp"

#include "core/definitions/powerup_json.hpp"
#include "core/properties/interface.hpp"
#include "engine/json_file.hpp"

namespace tombrelle {
namespace {

// The shop shows five steps for each power-up.
constexpr std::size_t levelsOfEachPowerup = 5;

} // namespace

void mapFields(FieldReader& field, PowerupDefinition& powerup) {
    field.required("id", powerup.id).required("iconName", powerup.iconName);
    field.required("values", powerup.values).required("pricesList", powerup.pricesList);

    // The two length checks come first, because the minimum of an empty list is undefined.
    require(powerup.values.size() == levelsOfEachPowerup, "has not five levels");
    // nextPrice tests the level against the values but reads the prices. Level 0 pays
    // pricesList[0], level 4 pays pricesList[4], and level 5 is the top.
    require(powerup.pricesList.size() == powerup.values.size(), "has not as many prices as values");
    require(std::ranges::min(powerup.pricesList) > 0, "has a price that is not above 0");
    require(std::ranges::min(powerup.values) > 0, "has a value that is not above 0");
    if (powerup.id == PowerupId::booster)
        require(std::ranges::all_of(powerup.values, [](double jumps) { return jumps == std::floor(jumps); }),
                "has a number of jumps that is not whole");
}

Powerups Powerups::load(const std::filesystem::path& resourceFolder) {
    const auto file = resourceFolder / properties::gameResourceFolder / "config/powerupDefinition/powerups.json";
    return readJsonFile(file, [](const Json& json) {
        const auto list = fromJson<std::vector<PowerupDefinition>>(json);
        require(list.size() == powerupCount, "does not hold five power-ups");

        Powerups powerups;
        for (std::size_t index = 0; index < powerupCount; ++index) {
            // Powerups finds an entry by its id alone, so id 1 must be at index 0. This also rules
            // out a repeated or absent id.
            require(indexOf(list[index].id) == index, "is not in the order of the ids");
            powerups.powerupsData[index] = list[index];
        }
        return powerups;
    });
}

} // namespace tombrelle
