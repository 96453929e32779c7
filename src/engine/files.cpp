/*
 * Reads and writes files whole, and reports failure through return values and error codes. The
 * overloads without an error code drop the reason. BackgroundWrite holds at most one write in a
 * future, and start(), finish() and its destructor all wait for that one.
 */
#include "engine/files.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace tombrelle {

bool isPlainFileName(std::string_view name) {
    // Both slashes and the colon count on every platform, so a name is judged the same everywhere.
    // Dots within a name are fine: "a..b" passes.
    const auto leavesName = [](unsigned char letter) {
        return letter == '/' || letter == '\\' || letter == ':' || letter < ' ';
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, leavesName);
}

namespace {

// Streams keep no reason of their own. The system's, where the stream left one, is the best there is.
std::error_code streamError() {
    return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file, std::error_code& error) {
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    // An old errno from some other call would otherwise be reported as the reason.
    errno = 0;
    // A file that has shrunk since its size was taken fails here, as read() wants every byte. An
    // empty file gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
        error = streamError();
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return readFile(file, ignored);
}

bool writeFile(const std::filesystem::path& file, std::string_view content, std::error_code& error) {
    // In the same folder, so that the rename stays within one file system.
    const std::filesystem::path aside = file.string() + ".partial";
    errno = 0;
    std::ofstream stream(aside, std::ios::binary);
    stream.write(content.data(), std::ssize(content));
    // Closing flushes what is still buffered, so a full disk may show only now. The stream is
    // checked after it.
    stream.close();

    error.clear();
    if (!stream)
        error = streamError();
    else
        std::filesystem::rename(aside, file, error);
    if (!error)
        return true;
    // A separate code, so that removing the leftover does not overwrite the reason in `error`.
    std::error_code ignored;
    std::filesystem::remove(aside, ignored);
    return false;
}

bool writeFile(const std::filesystem::path& file, std::string_view content) {
    std::error_code ignored;
    return writeFile(file, content, ignored);
}

void BackgroundWrite::start(std::function<bool()> work) {
    // The answer of the earlier write is dropped here; call finish() first to learn it.
    finish();
    // Without the async policy, the work might wait and run inside finish().
    done = std::async(std::launch::async, std::move(work));
}

bool BackgroundWrite::finish() {
    if (!done.valid())
        return true;
    // Whatever went wrong on the other thread is a file that was not written, even while this one is ending.
    try {
        // get() empties the future, so a second finish() answers true.
        return done.get();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tombrelle
