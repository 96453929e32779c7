/*
 * Builds the client on a network that lives in memory and on folders under a temporary root. List
 * requests wait in a queue until the target calls answer, while a download writes its file and
 * reports success at once. After the client has run, the final check compares the paths it aimed
 * at and the files on disk with the caches folder.
 */
#include "promo_rig.hpp"

#include "fuzzing.hpp"

#include <fstream>

namespace tombrelle::fuzz {
namespace {

// One toolkit serves the whole run: it is slow to make, and the client keeps nothing in it.
test::TestToolkit& sharedToolkit() {
    static test::TestToolkit kit;
    return kit;
}

Folders foldersIn(const std::filesystem::path& root) {
    Folders folders{.resources = root / "resources", .documents = root / "documents", .caches = root / "caches"};
    for (const auto& folder : {folders.resources, folders.documents, folders.caches})
        std::filesystem::create_directories(folder);
    return folders;
}

// Compares the paths as text once ".." is resolved: "caches/../x" becomes "x", which is "../x"
// seen from caches, and fails. The folder itself gives "." and fails too.
bool liesIn(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

} // namespace

void AnsweringHttp::get(const std::string&, std::function<void(const HttpResult&)> onAnswer) {
    waiting.push_back(std::move(onAnswer));
}

void AnsweringHttp::download(const std::string&, const std::filesystem::path& file,
                             std::function<void(bool arrived)> onAnswer) {
    downloads.push_back(file);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the callback runs.
    std::ofstream(file, std::ios::binary) << "not a picture";
    if (onAnswer)
        onAnswer(true);
}

void AnsweringHttp::answer() {
    // The queue is emptied first, so a request made inside a callback waits for the next answer
    // and cannot disturb this loop.
    for (const auto& onAnswer : std::exchange(waiting, {}))
        onAnswer(answerText ? HttpResult{.response = *answerText} : HttpResult{.isError = true});
}

PromoRig::PromoRig(std::optional<std::string> answer)
    : folders(foldersIn(root.path())), kit(sharedToolkit()),
      cps({.toolkit = kit.toolkit,
           .http = http,
           .links = {.device = device, .system = system, .dialogs = dialogs},
           .folders = folders,
           .clock = kit.clock,
           .flags = flags,
           .baseAddress = "https://promo.example.com/"}) {
    // Setting this after the client is built is in time, as the text is read only in answer.
    http.answerText = std::move(answer);
}

void PromoRig::checkNothingWrittenOutsideTheCaches() const {
    // The walk below sees only what lies under the root; the recorded paths also show a download
    // aimed elsewhere.
    for (const std::filesystem::path& file : http.downloads)
        holds(liesIn(file, folders.caches), "an icon is downloaded into the caches folder");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path()))
        if (!entry.is_directory())
            holds(liesIn(entry.path(), folders.caches), "nothing is written outside the caches folder");
}

} // namespace tombrelle::fuzz
