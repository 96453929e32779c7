// The bytes of a box's file: a SQLite database with one row. It is put together in memory, so that the file can be
// replaced in one step.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace tombrelle {

struct BoxRow {
    std::string value;
    std::string header;
};

// The database could not be read at this moment, for want of memory, access or a lock that another program holds.
// What it holds may well be a save.
class BoxFault : public std::runtime_error {
public:
    BoxFault(const std::string& what, int code) : std::runtime_error(what), code(code) {}

    const int code; // SQLite's, or 0 for one of the system
};

// Throws std::runtime_error, for want of memory.
std::string packBoxDatabase(const BoxRow& row);

// Nothing when the bytes are no database or hold no such row. Throws a BoxFault, for want of memory.
std::optional<BoxRow> unpackBoxDatabase(std::string bytes);

// The row of an open database, as SQLite reads it with the file's journals. Nothing when the database is damaged or
// holds no such row; throws a BoxFault for every other error, with `hotJournal` set when the error is one that only
// a connection allowed to write could mend, by rolling back what a program left unfinished.
std::optional<BoxRow> selectBoxRow(sqlite3* database, bool* hotJournal = nullptr);

// Whether the bytes are those of a database that keeps its changes in a write-ahead log beside it.
bool keepsWriteAheadLog(std::string_view bytes);

// The files beside a database in which SQLite keeps what is not yet written to it: they belong to that file only.
std::vector<std::filesystem::path> journalsOf(const std::filesystem::path& file);

} // namespace tombrelle
