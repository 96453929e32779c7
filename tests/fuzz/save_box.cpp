// The save box: the bytes of one of the profile's two files, with a good file of the other kind beside it. Whatever the
// bytes, the game starts with the good profile, or with the fuzzed file's own when that is a whole and signed box,
// and the next launch finds the same: a damaged save never costs a good one.
#include "core/build_settings.hpp"
#include "core/profile/profile_boxes.hpp"
#include "core/save/disk.hpp"
#include "fuzzing.hpp"

#include <nlohmann/json.hpp>

using namespace tombrelle;

namespace {

constexpr UnixSeconds now = 1800000000;

nlohmann::json goodProfile() {
    return {{"bestScore", 4321}, {"currencyCounter", 987}, {"chosenCharacter", 3}, {"tutorialCompleted", true}};
}

nlohmann::json restoreFrom(const std::filesystem::path& documents, Disk& disk) {
    Ice ice(documents, BuildSettings::ofThisBuild().SAVE_SIGNING_TEXT, disk);
    return ProfileBoxes(ice, now).restore();
}

// The profile in the file when it is read on its own, as a main file without a backup.
std::optional<nlohmann::json> ownProfile(std::string_view bytes, Disk& disk) {
    const test::TemporaryFolder alone;
    alone.write("options.ice", bytes);
    const nlohmann::json profile = restoreFrom(alone.path(), disk);
    return profile.empty() ? std::nullopt : std::optional(profile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    Disk disk;
    const std::optional<nlohmann::json> own = ownProfile(bytes, disk);
    for (const char* fuzzed : {"options.ice", "options_backup.ice"}) {
        const test::TemporaryFolder documents;
        {
            Ice ice(documents.path(), BuildSettings::ofThisBuild().SAVE_SIGNING_TEXT, disk);
            fuzz::holds(ProfileBoxes(ice, now).save(goodProfile(), now), "a good profile is saved");
        }
        documents.write(fuzzed, bytes);

        const nlohmann::json restored = restoreFrom(documents.path(), disk);
        fuzz::holds(restored == goodProfile() || restored == own, "the game starts with a good profile");
        fuzz::holds(restoreFrom(documents.path(), disk) == restored, "and the next launch finds it again");
    }
    return 0;
}
