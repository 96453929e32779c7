// The save box: one of the profile's two files, with a good file of the other kind beside it. The input is the file's
// bytes, optionally followed by a line of "=====" and what another program left in its write-ahead log, and another
// such line and its rollback journal.
//
// Whatever they hold, the game starts with the good profile, or with the fuzzed file's own when that is a whole and
// signed box; the next launch finds the same; and a file that held no profile is kept aside, byte for byte, before a
// new one takes its place. A damaged save never costs a good one, and what a file holds never makes it one that
// cannot be read now, unless its journals have to be rolled back.
#include "core/build_settings.hpp"
#include "core/profile/profile_boxes.hpp"
#include "engine/disk.hpp"
#include "engine/files.hpp"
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

// The fuzzed file, with its journals where the input has them.
struct FuzzedSave {
    void writeAs(const test::TemporaryFolder& documents, const std::string& name) const {
        documents.write(name, file);
        if (!log.empty())
            documents.write(name + "-wal", log);
        if (!journal.empty())
            documents.write(name + "-journal", journal);
    }

    std::string_view file;
    std::string_view log;
    std::string_view journal;
};

struct OwnProfile {
    std::optional<nlohmann::json> profile;
    bool unreadableNow = false;
};

// The profile in the files when they are read on their own, as a main file without a backup.
OwnProfile ownProfile(const FuzzedSave& save, Disk& disk) {
    const test::TemporaryFolder alone;
    save.writeAs(alone, "options.ice");
    try {
        const nlohmann::json profile = restoreFrom(alone.path(), disk);
        return {profile.empty() ? std::nullopt : std::optional(profile)};
    } catch (const UnreadableSave&) {
        return {std::nullopt, true};
    }
}

bool isKeptAside(const std::filesystem::path& documents, const std::string& name, std::string_view bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(documents))
        if (entry.path().filename().string().starts_with(name + ".unreadable") && readFile(entry.path()) == bytes)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::partsOf(fuzz::textOf(data, size), 3);
    const FuzzedSave save{parts[0], parts[1], parts[2]};
    Disk disk;
    const auto [own, unreadableNow] = ownProfile(save, disk);
    fuzz::holds(!unreadableNow || !save.log.empty() || !save.journal.empty(),
                "a file without journals is never taken for one that cannot be read now");
    for (const std::string name : {"options.ice", "options_backup.ice"}) {
        const test::TemporaryFolder documents;
        {
            Ice ice(documents.path(), BuildSettings::ofThisBuild().SAVE_SIGNING_TEXT, disk);
            fuzz::holds(ProfileBoxes(ice, now).save(goodProfile(), now), "a good profile is saved");
        }
        save.writeAs(documents, name);

        const nlohmann::json restored = restoreFrom(documents.path(), disk);
        fuzz::holds(restored == goodProfile() || restored == own, "the game starts with a good profile");
        fuzz::holds(restoreFrom(documents.path(), disk) == restored, "and the next launch finds it again");
        // Loading reads a copy, so the bytes kept are the file's as it came, journals or not.
        if (!own && !unreadableNow && !save.file.empty())
            fuzz::holds(isKeptAside(documents.path(), name, save.file), "a file that held no profile is kept aside");
    }
    return 0;
}
