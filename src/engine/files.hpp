// Reading and writing whole files.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace tombrelle {

// Whether a name from outside can be joined to a folder without leading anywhere else.
bool isPlainFileName(std::string_view name);

// Without the content, `error` says why.
std::optional<std::string> readFile(const std::filesystem::path& file, std::error_code& error);
std::optional<std::string> readFile(const std::filesystem::path& file);

// Writes aside and then renames, so that the name never stands for half a file. Answers whether it worked, and
// otherwise `error` says why.
bool writeFile(const std::filesystem::path& file, std::string_view content, std::error_code& error);
bool writeFile(const std::filesystem::path& file, std::string_view content);

// Writes one file at a time on a thread of its own, since encoding and making a file can take longer than a frame.
// The work must share nothing with the game: hand it copies.
class BackgroundWrite {
public:
    BackgroundWrite() = default;
    BackgroundWrite(const BackgroundWrite&) = delete;
    BackgroundWrite& operator=(const BackgroundWrite&) = delete;
    ~BackgroundWrite() { finish(); }

    // Waits for the write before, then starts this one. The work answers whether it worked.
    void start(std::function<bool()> work);

    // Waits for the write under way, and answers whether it worked: true when there was none.
    bool finish();

private:
    std::future<bool> done;
};

} // namespace tombrelle
