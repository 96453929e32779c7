// Reads and replaces whole files so that neither a crash nor a power cut leaves half of one.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace tombrelle {

class Disk {
public:
    virtual ~Disk() = default;

    // Throws std::system_error.
    std::string readWhole(const std::filesystem::path& file);

    // Throws std::system_error, and the file is as it was. Once it returns, every reader finds the new content; it
    // answers whether the new name is also safe from a power cut, which a folder that cannot be synchronised leaves
    // open. The files to drop (what another program kept beside the old content) are gone before the new content
    // takes the name, so that no reader ever takes them for a part of it; a failure to drop one fails the replace,
    // and those dropped before it stay gone.
    bool replace(const std::filesystem::path& file, std::string_view content,
                 std::span<const std::filesystem::path> dropFirst = {});

    // Gives a file another name, within its folder. Throws std::system_error.
    void move(const std::filesystem::path& from, const std::filesystem::path& to);

protected:
    // The system's calls, which tests make fail. Each answers a negative number then, and sets errno.
    virtual int open(const std::filesystem::path& file, int flags);
    virtual ssize_t read(int descriptor, char* bytes, std::size_t size);
    virtual ssize_t write(int descriptor, const char* bytes, std::size_t size);
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int unlink(const std::filesystem::path& file);

private:
    class OpenFile;

    // Answers whether there was such a file. Throws std::system_error.
    bool drop(const std::filesystem::path& file);
};

// The first name beside a file that cannot be read under which it can be kept for a player or a later build to look
// into: its own followed by ".unreadable", then by "-2", "-3" and so on. A link there, even one that leads nowhere,
// takes its name. Where the folder cannot be looked into, the first name comes back, and keeping the file there fails
// with the reason.
std::filesystem::path asideName(const std::filesystem::path& file);

} // namespace tombrelle
