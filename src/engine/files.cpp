#include "engine/files.hpp"

#include <algorithm>
#include <fstream>

namespace tombrelle {

bool isPlainFileName(std::string_view name) {
    const auto leavesName = [](unsigned char letter) {
        return letter == '/' || letter == '\\' || letter == ':' || letter < ' ';
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, leavesName);
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool writeFile(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path aside = file.string() + ".partial";
    std::ofstream stream(aside, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    stream.close();

    std::error_code error;
    if (stream)
        std::filesystem::rename(aside, file, error);
    if (stream && !error)
        return true;
    std::filesystem::remove(aside, error);
    return false;
}

void BackgroundWrite::start(std::function<bool()> work) {
    finish();
    done = std::async(std::launch::async, std::move(work));
}

bool BackgroundWrite::finish() {
    if (!done.valid())
        return true;
    // Whatever went wrong on the other thread is a file that was not written, even while this one is ending.
    try {
        return done.get();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tombrelle
