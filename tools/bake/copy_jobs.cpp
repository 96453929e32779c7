// The resources that need no baking, only a place: data files and the font.

#include "files.hpp"
#include "job.hpp"

#include <nlohmann/json.hpp>

namespace tombrelle {

namespace fs = std::filesystem;

namespace {

// The font and its licence come from the system, outside the assets folder, so the oven
// fingerprints them under their full paths.
constexpr auto fontFile = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf";
constexpr auto fontLicence = "/usr/share/doc/fonts-dosis/copyright";

// The lambda keeps its own copies of both paths, because it runs after this call has returned.
Job copyJob(const fs::path& source, const fs::path& target) {
    return {.inputs = {source}, .outputs = {target}, .recipe = "copy 1", .run = [=] {
                const std::string content = readWholeFile(source);
                // Parsing throws with the line and column of a mistake.
                if (source.extension() == ".json")
                    std::ignore = nlohmann::json::parse(content);
                // The text goes out exactly as it was read. Parsing comes first, so a malformed
                // file leaves the old target untouched.
                writeWholeFile(target, content);
            }};
}

} // namespace

Jobs copyJobs(const BakeFolders& folders) {
    Jobs jobs{copyJob(fontFile, folders.resources / "fonts/RozezIde.otf"),
              copyJob(fontLicence, folders.resources / "fonts/RozezIde-licence.txt")};

    // The path below `from` is kept: `config/a/b.json` lands in `pl/varnel/vq/config/a/b.json`.
    const auto copyData = [&](const fs::path& from, const fs::path& to) {
        for (const fs::path& file : filesBelow(folders.assets / from, ".json"))
            jobs.push_back(copyJob(file, folders.resources / to / file.lexically_relative(folders.assets / from)));
    };
    copyData("config", "pl/varnel/vq/config");
    copyData("graphics", "graphics");
    copyData("promotion", "code/crossPromo/default");

    // `filesBelow` also descends into subfolders, so the test on the parent keeps just the files
    // directly in the assets folder.
    for (const fs::path& file : filesBelow(folders.assets, ".json"))
        if (file.parent_path() == folders.assets)
            jobs.push_back(copyJob(file, folders.resources / file.filename()));
    return jobs;
}

} // namespace tombrelle
