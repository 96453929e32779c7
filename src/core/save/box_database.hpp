// The bytes of a box's file: a SQLite database with one row. It is put together in memory, so that the file can be
// replaced in one step.
#pragma once

#include <optional>
#include <string>

namespace tombrelle {

struct BoxRow {
    std::string value;
    std::string header;
};

// Throws std::runtime_error, for want of memory.
std::string packBoxDatabase(const BoxRow& row);

// Nothing when the bytes are no database or hold no such row.
std::optional<BoxRow> unpackBoxDatabase(std::string bytes);

} // namespace tombrelle
