// The achievements' definitions: a file either reads whole or is refused with an error that names it.
#include "engine/failure.hpp"
#include "fuzzing.hpp"
#include "progression/achievements/achievement_definition.hpp"

using namespace tombrelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::TemporaryFolder folder;
    folder.write("achievements.json", fuzz::textOf(data, size));
    try {
        loadAchievementDefinitions(folder.path());
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
