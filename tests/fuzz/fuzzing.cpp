/*
 * Splits an input into parts, supplies asset texts and turns a broken promise into an abort. A
 * check goes through holds, directly or by way of holdsAClearError, so a failure ends the process
 * instead of returning to the target. Asset texts stay in memory from one input to the next.
 */
#include "fuzzing.hpp"

#include "core/log.hpp"
#include "engine/files.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace tombrelle::fuzz {

std::vector<std::string_view> partsOf(std::string_view input, std::size_t count) {
    constexpr std::string_view end = "\n=====\n";
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = input.find(end);
        if (at == std::string_view::npos)
            break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + end.size());
    }
    // The rest goes in whole, even with more separators in it. With a count of 3, "a\n=====\nb"
    // gives "a", "b" and "". The parts are views, so the input's bytes must outlive them.
    parts.push_back(input);
    parts.resize(count);
    return parts;
}

const std::string& assetText(const std::filesystem::path& relative) {
    // A map never moves its entries, so references handed out earlier stay valid as texts are
    // added.
    static std::map<std::filesystem::path, std::string> texts;
    auto [entry, isNew] = texts.try_emplace(relative);
    if (isNew) {
        std::optional<std::string> text = readFile(test::resourceFolder() / relative);
        if (!text)
            throw std::runtime_error("The assets have no " + relative.string());
        entry->second = std::move(*text);
    }
    return entry->second;
}

void holds(bool condition, std::string_view promise) {
    if (condition)
        return;
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

void holdsAClearError(const std::exception& error, const std::filesystem::path& folder) {
    const std::string_view what = error.what();
    // The slash keeps a sibling such as "/tmp/ab" from passing for "/tmp/a".
    const bool namesAFile =
        what.starts_with(folder.string() + "/") || what.starts_with(test::resourceFolder().string());
    const std::size_t colon = what.find(": ");
    holds(namesAFile && colon != std::string_view::npos && colon + 2 < what.size() &&
              what.find('\n') == std::string_view::npos,
          "an error is one line that names the file and its fault");
}

} // namespace tombrelle::fuzz

// Before the first input: no log line slows the run down or fills its output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tombrelle::log::setLevel(tombrelle::log::Level::off);
    return 0;
}
