// A disk on which nothing can take its file's name while it is full, so that no write reaches the file it is for.
#pragma once

#include "engine/disk.hpp"

#include <cerrno>

namespace tombrelle::test {

class FullDisk : public Disk {
public:
    bool full = false;

private:
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (full) {
            errno = ENOSPC;
            return -1;
        }
        return Disk::rename(from, to);
    }
};

} // namespace tombrelle::test
