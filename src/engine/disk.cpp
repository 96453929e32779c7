/*
 * Gives a file new content by writing it under a neighbouring name, synchronising it, dropping
 * stale companions and only then renaming it over the old file. `OpenFile` owns a descriptor for
 * the length of one operation, and `checked` turns failed calls into exceptions. System calls on
 * descriptors and names go through the virtual methods at the end, while the clean-up after a
 * failed replace calls `::unlink` directly.
 */
#include "engine/disk.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <utility>

namespace tombrelle {
namespace {

// Repeats a system call that a signal interrupted, and throws when it fails.
template <typename Call>
auto checked(const Call& call) {
    // The call must leave errno untouched after failing, since it is read right here to choose
    // between another try and a throw.
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category());
    }
}

} // namespace

class Disk::OpenFile {
public:
    // When opening throws, the destructor does not run, and there is no descriptor to close.
    OpenFile(Disk& disk, const std::filesystem::path& file, int flags)
        : disk(disk), descriptor(checked([&] { return disk.open(file, flags); })) {}

    // Closes on the way out of an exception too; -1 marks a descriptor that `syncAndClose` has
    // already given back.
    ~OpenFile() {
        if (descriptor >= 0)
            disk.close(descriptor);
    }

    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string readAll() {
        std::string content;
        std::array<char, 16384> block{};
        // Zero marks the end of the file. With full reads, 40000 bytes arrive as 16384, 16384 and
        // 7232, then 0 ends the loop; shorter reads work as well, as just the bytes counted are
        // appended.
        while (const ssize_t count = checked([&] { return disk.read(descriptor, block.data(), block.size()); }))
            content.append(block.data(), count);
        return content;
    }

    void writeAll(std::string_view rest) {
        // A write may take less than it was offered: if 4 of 10 bytes go out, the next round
        // offers the other 6.
        while (!rest.empty())
            rest.remove_prefix(checked([&] { return disk.write(descriptor, rest.data(), rest.size()); }));
    }

    void syncAndClose() {
        checked([&] { return disk.sync(descriptor); });
        // The descriptor is given up before the result is known, so that the destructor cannot
        // close it again, and the close is not repeated, as its number might by then belong to
        // another file.
        if (disk.close(std::exchange(descriptor, -1)) < 0)
            throw std::system_error(errno, std::generic_category());
    }

private:
    Disk& disk;
    int descriptor;
};

std::string Disk::readWhole(const std::filesystem::path& file) {
    return OpenFile(*this, file, O_RDONLY).readAll();
}

bool Disk::replace(const std::filesystem::path& file, std::string_view content,
                   std::span<const std::filesystem::path> dropFirst) {
    // In the same folder, and so normally on the same file system, as a rename requires: "a.txt"
    // is written as "a.txt.new".
    const std::filesystem::path aside = file.string() + ".new";
    const auto syncFolder = [&] {
        try {
            OpenFile(*this, file.parent_path(), O_RDONLY | O_DIRECTORY).syncAndClose();
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    };
    // Turns false when the folder cannot be synchronised after the drops. The replacement still
    // goes ahead, but the answer is then false even if the last synchronisation succeeds.
    bool safe = true;
    try {
        OpenFile output(*this, aside, O_WRONLY | O_CREAT | O_TRUNC);
        output.writeAll(content);
        // The content has to be on the disk before the rename, or a power cut could leave the name
        // on an incomplete file.
        output.syncAndClose();
        bool dropped = false;
        for (const std::filesystem::path& stale : dropFirst)
            dropped |= drop(stale);
        // A power cut must not keep what was dropped while it keeps the new name.
        if (dropped)
            safe = syncFolder();
        checked([&] { return rename(aside, file); });
    } catch (const std::system_error&) {
        ::unlink(aside.c_str());
        // The exception already holds its error code, so the unlink above cannot change the reason
        // reported.
        throw;
    }

    // From here on every reader finds the new content, so the replacement can no longer be called a failure.
    return syncFolder() && safe;
}

bool Disk::drop(const std::filesystem::path& file) {
    for (;;) {
        if (unlink(file) == 0)
            return true;
        // A missing file is an answer here and not a failure, which is why `checked` does not
        // serve.
        if (errno == ENOENT)
            return false;
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category());
    }
}

void Disk::move(const std::filesystem::path& from, const std::filesystem::path& to) {
    checked([&] { return rename(from, to); });
}

int Disk::open(const std::filesystem::path& file, int flags) {
    // O_CLOEXEC keeps the descriptor from programs that this process starts. The mode counts only
    // when a file is created, and the umask narrows it.
    return ::open(file.c_str(), flags | O_CLOEXEC, 0666);
}

ssize_t Disk::read(int descriptor, char* bytes, std::size_t size) {
    return ::read(descriptor, bytes, size);
}

ssize_t Disk::write(int descriptor, const char* bytes, std::size_t size) {
    return ::write(descriptor, bytes, size);
}

int Disk::sync(int descriptor) {
    return ::fsync(descriptor);
}

int Disk::close(int descriptor) {
    return ::close(descriptor);
}

int Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str());
}

int Disk::unlink(const std::filesystem::path& file) {
    return ::unlink(file.c_str());
}

std::filesystem::path asideName(const std::filesystem::path& file) {
    const std::string first = file.string() + ".unreadable";
    std::filesystem::path aside = first;
    for (int number = 2;; ++number) {
        std::error_code unknown;
        const std::filesystem::file_type type = std::filesystem::symlink_status(aside, unknown).type();
        if (unknown || type == std::filesystem::file_type::not_found)
            return aside;
        // Built from `first` each time, so the numbers do not pile up: with ".unreadable" and
        // ".unreadable-2" taken, the third look tries ".unreadable-3".
        aside = first + '-' + std::to_string(number);
    }
}

} // namespace tombrelle
