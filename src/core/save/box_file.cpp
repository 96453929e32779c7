#include "core/save/box_file.hpp"

#include <sqlite3.h>
#include <stdlib.h>

#include <memory>

namespace tombrelle {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Another program's write takes a moment; a lock held longer is taken for one that is not let go soon.
constexpr int patience = 500; // ms

constexpr const char* journalSuffix = "-journal";
constexpr const char* logSuffix = "-wal";

std::optional<std::string> readIfThere(const std::filesystem::path& file, Disk& disk) {
    try {
        return disk.readWhole(file);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return std::nullopt;
        throw;
    }
}

Database open(const std::filesystem::path& file, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    Database database(opened, &sqlite3_close);
    if (result != SQLITE_OK)
        throw BoxFault(sqlite3_errstr(result), result);
    sqlite3_busy_timeout(database.get(), patience);
    return database;
}

// A folder of the system's for temporary files, gone with everything in it when this goes.
class PrivateFolder {
public:
    PrivateFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "tombrelle-save-XXXXXX").string();
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category());
        path = name;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    std::filesystem::path path;
};

// SQLite mends what a program left unfinished in the file by writing into it. It may do so into a copy that is the
// game's alone; the file itself stays as it is until the game has decided whether it holds a save.
std::optional<BoxRow> readCopy(const BoxFileBytes& bytes, Disk& disk) {
    const PrivateFolder folder;
    const std::filesystem::path copy = folder.path / "box";
    disk.replace(copy, bytes.database);
    if (bytes.journal)
        disk.replace(copy.string() + journalSuffix, *bytes.journal);
    if (bytes.log)
        disk.replace(copy.string() + logSuffix, *bytes.log);
    const Database database = open(copy, SQLITE_OPEN_READWRITE);
    return selectBoxRow(database.get());
}

} // namespace

BoxFileBytes BoxFileBytes::read(const std::filesystem::path& file, Disk& disk) {
    BoxFileBytes bytes;
    bytes.database = readIfThere(file, disk).value_or("");
    bytes.journal = readIfThere(file.string() + journalSuffix, disk);
    bytes.log = readIfThere(file.string() + logSuffix, disk);
    return bytes;
}

std::optional<BoxRow> readBoxFile(const std::filesystem::path& file, const BoxFileBytes& bytes, Disk& disk) {
    // SQLite takes any log beside the file for a part of it.
    if (bytes.log)
        return readCopy(bytes, disk);
    if (keepsWriteAheadLog(bytes.database))
        return unpackBoxDatabase(bytes.database);

    // Read-only, SQLite waits for the locks of another program that is writing, and tells a journal that has to be
    // rolled back, without doing so.
    bool hotJournal = false;
    try {
        const Database database = open(file, SQLITE_OPEN_READONLY);
        return selectBoxRow(database.get(), &hotJournal);
    } catch (const BoxFault&) {
        if (!hotJournal)
            throw;
    }
    return readCopy(bytes, disk);
}

} // namespace tombrelle
