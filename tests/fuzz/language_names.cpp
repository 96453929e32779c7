// The file that turns a language's name, as Android may give it, into its code. The input is the device's preference,
// a line of "=====", and the file. Whatever either holds, the game starts in a language that it has.
#include "core/language/language.hpp"
#include "core/properties/interface.hpp"
#include "engine/failure.hpp"
#include "fuzzing.hpp"

using namespace tombrelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::partsOf(fuzz::textOf(data, size), 2);
    const std::filesystem::path languages = std::filesystem::path(properties::gameResourceFolder) / "config/languages";
    const test::TemporaryFolder folder;
    for (const char* file : {"en.json", "pl.json"})
        folder.write(languages / file, fuzz::assetText(languages / file));
    folder.write(languages / "languageNames.json", parts[1]);
    try {
        const Language language(folder.path(),
                                Device{.system = OperatingSystem::android, .language = std::string(parts[0])});
        fuzz::holds(language.languageName() == "en" || language.languageName() == "pl",
                    "the language chosen is one of those there are");
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
