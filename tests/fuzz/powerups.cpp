// The power-ups' definitions: a file that reads gives a strength for every level and a price for every level but the
// top one, which is all that the shop and the run ask of it.
#include "core/definitions/powerups.hpp"

#include "core/properties/interface.hpp"
#include "engine/failure.hpp"
#include "fuzzing.hpp"

using namespace tombrelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::TemporaryFolder folder;
    folder.write(std::filesystem::path(properties::gameResourceFolder) / "config/powerupDefinition/powerups.json",
                 fuzz::textOf(data, size));
    try {
        const Powerups powerups = Powerups::load(folder.path());
        for (const PowerupDefinition& powerup : powerups.powerupsData) {
            fuzz::holds(powerup.topLevel() >= 1, "each power-up has a first level");
            for (int level = 1; level <= powerup.topLevel(); ++level) {
                powerup.valueAt(level);
                fuzz::holds(powerup.nextPrice(level).has_value() == (level < powerup.topLevel()),
                            "every level below the top has a price");
            }
        }
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
