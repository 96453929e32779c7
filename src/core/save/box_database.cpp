#include "core/save/box_database.hpp"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace tombrelle {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void expect(int result, int wanted = SQLITE_OK) {
    if (result != wanted)
        throw BoxFault(sqlite3_errstr(result), result);
}

Database openInMemory() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(":memory:", &opened);
    Database database(opened, &sqlite3_close);
    expect(result);
    return database;
}

// Null when the database cannot run it.
Statement prepare(const Database& database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

void bindText(const Statement& statement, int parameter, const std::string& text) {
    expect(sqlite3_bind_text(statement.get(), parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
}

// As UTF-8 text, whatever encoding the database keeps its texts in.
std::string columnText(const Statement& statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

// The errors that come of what the bytes hold, whatever the moment; every other error comes of the moment.
bool meansDamage(int primary) {
    switch (primary) {
    case SQLITE_ERROR: // no such table or column
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_EMPTY:
    case SQLITE_SCHEMA:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_CONSTRAINT: return true;
    default: return false;
    }
}

// SQLite runs short of memory over some damaged files, whose cells claim far more than the file holds. A check of the
// whole file tells those from a system that is short of memory, where the check cannot run either.
bool checksAsDamaged(sqlite3* database) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &prepared, nullptr);
    const Statement check(prepared, &sqlite3_finalize);
    if (result == SQLITE_OK)
        result = sqlite3_step(check.get());
    if (result == SQLITE_ROW)
        return columnText(check, 0) != "ok";
    return meansDamage(result & 0xff);
}

// The two bytes of the file header that tell whether the database keeps a write-ahead log. A database in memory has
// no log, and reads the same pages in the older mode.
constexpr std::size_t journalModeBytes = 18;
constexpr char rollbackJournal = 1;
constexpr char writeAheadLog = 2;

void readWithoutLog(std::string& bytes) {
    if (keepsWriteAheadLog(bytes))
        bytes[journalModeBytes] = bytes[journalModeBytes + 1] = rollbackJournal;
}

} // namespace

std::string packBoxDatabase(const BoxRow& row) {
    const Database database = openInMemory();
    expect(sqlite3_exec(database.get(), "CREATE TABLE icebox (id INTEGER PRIMARY KEY, value, header)", nullptr, nullptr,
                        nullptr));

    const Statement insert = prepare(database, "INSERT INTO icebox VALUES (NULL, ?, ?)");
    bindText(insert, 1, row.value);
    bindText(insert, 2, row.header);
    expect(sqlite3_step(insert.get()), SQLITE_DONE);

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(database.get(), "main", &size, 0), &sqlite3_free);
    expect(bytes ? SQLITE_OK : SQLITE_NOMEM);
    return {bytes.get(), bytes.get() + size};
}

std::optional<BoxRow> unpackBoxDatabase(std::string bytes) {
    const Database database = openInMemory();
    readWithoutLog(bytes);
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    expect(sqlite3_deserialize(database.get(), "main", reinterpret_cast<unsigned char*>(bytes.data()), size, size,
                               SQLITE_DESERIALIZE_READONLY));

    // Bytes in memory cannot be busy, locked or unreachable: whatever fails but memory, fails for what they hold.
    try {
        return selectBoxRow(database.get());
    } catch (const BoxFault& fault) {
        if (fault.code == SQLITE_NOMEM)
            throw;
        return std::nullopt;
    }
}

std::optional<BoxRow> selectBoxRow(sqlite3* database, bool* hotJournal) {
    sqlite3_extended_result_codes(database, 1);
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database, "SELECT value, header FROM icebox", -1, &prepared, nullptr);
    const Statement select(prepared, &sqlite3_finalize);
    if (result == SQLITE_OK)
        result = sqlite3_step(select.get());
    if (result == SQLITE_ROW)
        return BoxRow{columnText(select, 0), columnText(select, 1)};
    if (result == SQLITE_DONE || meansDamage(result & 0xff) ||
        ((result & 0xff) == SQLITE_NOMEM && checksAsDamaged(database)))
        return std::nullopt;
    if (hotJournal)
        *hotJournal = result == SQLITE_READONLY_ROLLBACK;
    throw BoxFault(sqlite3_errstr(result), result);
}

bool keepsWriteAheadLog(std::string_view bytes) {
    return bytes.size() >= journalModeBytes + 2 && bytes[journalModeBytes] == writeAheadLog &&
           bytes[journalModeBytes + 1] == writeAheadLog;
}

std::vector<std::filesystem::path> journalsOf(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> journals;
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        journals.emplace_back(file.string() + suffix);
    return journals;
}

} // namespace tombrelle
