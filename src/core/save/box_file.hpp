// Reads a box's file as SQLite would read it together with its journals, without changing the file or a journal.
#pragma once

#include "core/save/box_database.hpp"
#include "engine/disk.hpp"

namespace tombrelle {

// The bytes of a box's file and of the journals beside it, as read at one moment.
struct BoxFileBytes {
    std::string database;               // empty when there is no file
    std::optional<std::string> journal; // the rollback journal, when there is one
    std::optional<std::string> log;     // the write-ahead log, when there is one

    // Throws std::system_error for every fault but a missing file.
    static BoxFileBytes read(const std::filesystem::path& file, Disk& disk);
};

// The row of the file, nothing when it is damaged or holds none. Throws a BoxFault when it cannot be read now
// (another program holds it, or the disk or memory fails), and std::system_error when the disk fails.
std::optional<BoxRow> readBoxFile(const std::filesystem::path& file, const BoxFileBytes& bytes, Disk& disk);

} // namespace tombrelle
