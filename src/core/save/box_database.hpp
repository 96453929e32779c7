// The bytes of a box's file: a SQLite database with one row. It is put together in memory, so that the file can be
// replaced in one step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tombrelle {

struct BoxRow {
    std::string value;
    std::string header;
};

// Throws std::runtime_error, for want of memory.
std::string packBoxDatabase(const BoxRow& row);

// Nothing when the bytes are no database or hold no such row. Throws std::runtime_error, for want of memory.
std::optional<BoxRow> unpackBoxDatabase(std::string bytes);

// The same, read by SQLite from the file itself, which takes in what another program left in the file's journal.
std::optional<BoxRow> readBoxDatabase(const std::filesystem::path& file);

// The files beside a database in which SQLite keeps what is not yet written to it: they belong to that file only.
std::vector<std::filesystem::path> journalsOf(const std::filesystem::path& file);

} // namespace tombrelle
