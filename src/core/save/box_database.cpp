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
        throw std::runtime_error(sqlite3_errstr(result));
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

std::string columnText(const Statement& statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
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
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    expect(sqlite3_deserialize(database.get(), "main", reinterpret_cast<unsigned char*>(bytes.data()), size, size,
                               SQLITE_DESERIALIZE_READONLY));

    const Statement select = prepare(database, "SELECT value, header FROM icebox");
    if (!select || sqlite3_step(select.get()) != SQLITE_ROW)
        return std::nullopt;
    return BoxRow{columnText(select, 0), columnText(select, 1)};
}

} // namespace tombrelle
