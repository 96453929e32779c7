#include "core/profile/profile_boxes.hpp"
#include "engine/disk.hpp"
#include "engine/failure.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "support/failing_vfs.hpp"
#include "support/mutator.hpp"
#include "support/test_engine.hpp"
#include "support/test_profile.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <map>
#include <mutex>

namespace tombrelle::test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr const char* signingText = "a text to sign with";
constexpr const char* mainFile = "options.ice";
constexpr const char* backupFile = "options_backup.ice";

// RFC 2104 by hand, so that the game's signature is checked by other code than its own.
std::string hmacSha512(std::string key, const std::string& message) {
    const auto hash = [](const std::string& text) {
        std::array<unsigned char, SHA512_DIGEST_LENGTH> digest{};
        SHA512(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
        return std::string(digest.begin(), digest.end());
    };
    const auto padded = [&](char pad) {
        std::string block = key.size() > SHA512_CBLOCK ? hash(key) : key;
        block.resize(SHA512_CBLOCK);
        for (char& byte : block)
            byte ^= pad;
        return block;
    };
    std::string hex;
    for (const unsigned char byte : hash(padded(0x5c) + hash(padded(0x36) + message)))
        hex += fmt::format("{:02x}", byte);
    return hex;
}

// Runs a statement on an open database, and answers all the cells.
std::vector<std::string> cellsOf(sqlite3* database, const std::string& sql) {
    std::vector<std::string> cells;
    const auto collect = [](void* into, int count, char** row, char**) {
        std::copy_n(row, count, std::back_inserter(*static_cast<std::vector<std::string>*>(into)));
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), collect, &cells, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    return cells;
}

// Counts the system's calls, and fails the one that it is told to.
class FaultyDisk : public Disk {
public:
    std::atomic<int> calls = 0;
    std::atomic<int> renames = 0;
    std::atomic<int> failingCall = -1;
    std::atomic<bool> isGone = false; // every call fails, as for a game that died: it writes no more
    std::string unreadable;
    std::string refused; // no file whose name holds it can be written
    std::atomic<int> newBesideOldJournals = 0;
    std::mutex slowness; // held, it keeps every write from finishing

private:
    bool fails() {
        errno = ENOSPC;
        return calls++ == failingCall || isGone;
    }

    bool isRefused(const std::filesystem::path& file) const {
        errno = EACCES;
        return !refused.empty() && file.filename().string().find(refused) != std::string::npos;
    }

    int open(const std::filesystem::path& file, int flags) override {
        if (file.filename() == unreadable || ((flags & O_WRONLY) && isRefused(file))) {
            errno = EACCES;
            return -1;
        }
        return fails() ? -1 : Disk::open(file, flags);
    }

    // A real write may take only a part, too.
    ssize_t write(int descriptor, const char* bytes, std::size_t size) override {
        return fails() ? -1 : Disk::write(descriptor, bytes, std::min<std::size_t>(size, 5000));
    }

    int sync(int descriptor) override {
        { const std::scoped_lock waits(slowness); }
        return fails() ? -1 : Disk::sync(descriptor);
    }

    int close(int descriptor) override {
        const int result = Disk::close(descriptor);
        return fails() ? -1 : result;
    }

    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        ++renames;
        if (isRefused(to))
            return -1;
        // Any program that opens the new file would take a journal of the old one beside it for a part of it.
        const auto journal = [&](const char* suffix) { return std::filesystem::exists(to.string() + suffix); };
        if (!to.string().ends_with(".new") && (journal("-journal") || journal("-wal") || journal("-shm")))
            ++newBesideOldJournals;
        return fails() ? -1 : Disk::rename(from, to);
    }

    int unlink(const std::filesystem::path& file) override { return fails() ? -1 : Disk::unlink(file); }
};

class Saving : public testing::Test {
protected:
    Options& launch(bool isSimulator = false) {
        options.reset();
        options = std::make_unique<Options>(loop, clock, SaveLocation{folder.path(), signingText, &disk}, isSimulator);
        return *options;
    }

    int stars() const { return options->record.get(keys::currencyCounter); }

    bool storeStars(int amount) {
        options->record.edit(keys::currencyCounter) = amount;
        return options->store();
    }

    // Runs a statement on a save file with plain SQLite.
    std::vector<std::string> query(const char* file, const std::string& sql) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder.path() / file).c_str(), &database);
        std::vector<std::string> cells = cellsOf(database, sql);
        sqlite3_close(database);
        return cells;
    }

    // The stars of a file whose signature holds, checked by other code than the game's; -1 when it does not hold.
    int signedStarsIn(const char* file) const {
        const auto cells = query(file, "SELECT value, header ->> 'cs' FROM icebox");
        if (cells.size() != 2 || cells[1] != hmacSha512(cells[0], signingText))
            return -1;
        return json::parse(cells[0])["options"]["currencyCounter"];
    }

    json savedIn(const char* file) const {
        return json::parse(query(file, "SELECT value FROM icebox").at(0))["options"];
    }

    // The bytes of every file kept aside in place of that one.
    std::vector<std::string> keptAside(const char* file) const {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with(std::string(file) + ".unreadable"))
                kept.push_back(readFile(entry.path()).value_or(""));
        return kept;
    }

    using Files = std::map<std::string, std::string>;

    // Every file of the folder, by name.
    Files files() const {
        Files found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            found[entry.path().filename().string()] = readFile(entry.path()).value_or("");
        return found;
    }

    void restart(const Files& from = {}) {
        options.reset();
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        for (const auto& [name, bytes] : from)
            folder.write(name, bytes);
    }

    // Another program changes the stars in the main file to a signed 444, in the given journal mode, and ends at once
    // at the given call to the disk. Answers whether it lived to the end.
    bool changeInAnotherProgram(const char* journalMode, int dyingCall) {
        const std::filesystem::path file = folder.path() / mainFile;
        query(mainFile, fmt::format("PRAGMA journal_mode = {}", journalMode));
        std::string value = query(mainFile, "SELECT value FROM icebox").at(0);
        const std::string from = "\"currencyCounter\":300";
        value.replace(value.find(from), from.size(), "\"currencyCounter\":444");
        const std::string signature = hmacSha512(value, signingText);

        const pid_t child = fork();
        if (child == 0) {
            FailingVfs vfs;
            vfs.dyingCall = dyingCall;
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_stmt* update = nullptr;
            sqlite3_prepare_v2(database, "UPDATE icebox SET value = ?, header = json_set(header, '$.cs', ?)", -1,
                               &update, nullptr);
            sqlite3_bind_text(update, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            sqlite3_bind_text(update, 2, signature.data(), static_cast<int>(signature.size()), SQLITE_STATIC);
            const bool changed = sqlite3_step(update) == SQLITE_DONE;
            sqlite3_finalize(update);
            sqlite3_close(database);
            _exit(changed ? 1 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 2) << "the other program's change failed";
        return WEXITSTATUS(status) == 1;
    }

    TemporaryFolder folder;
    TestClock clock;
    EventLoop loop;
    FaultyDisk disk;
    std::unique_ptr<Options> options;
};

TEST_F(Saving, BothFilesAreSignedDatabasesOfOneRow) {
    const UnixSeconds created = clock.time;
    const std::string awkward = R"(it's "quoted"; DROP TABLE icebox; --)";
    launch().record.edit(keys::screenshotName) = awkward;
    clock.time += 60;
    ASSERT_TRUE(options->store());

    for (const char* file : {mainFile, backupFile}) {
        const auto cells = query(file, "SELECT value, header, typeof(value) FROM icebox");
        ASSERT_EQ(cells.size(), 3);
        EXPECT_EQ(cells[2], "text");
        EXPECT_EQ(json::parse(cells[1]), json({{"version", 1},
                                               {"created", created},
                                               {"modified", clock.time},
                                               {"saved", clock.time},
                                               {"cs", hmacSha512(cells[0], signingText)}}));
        EXPECT_EQ(savedIn(file)["screenshotName"], awkward);
    }
    EXPECT_EQ(launch().record.get(keys::screenshotName), awkward);
}

TEST_F(Saving, ANewProfileHoldsTheDefaultsAndNothingElse) {
    launch(true);
    const json saved = savedIn(mainFile);
    EXPECT_EQ(saved["currencyCounter"], 125);
    EXPECT_EQ(saved["sound"], 0);
    EXPECT_EQ(saved["firstLaunch"], true);
    EXPECT_EQ(saved["powerupsUnlockedData"], json({0, 0, 0, 0, 1}));
    EXPECT_EQ(saved["charactersTable"], json({{"1", true}, {"2", true}}));
    EXPECT_EQ(saved["challengeTaskTimesCompleted"], R"({"fixed": {"ch1": 0}, "infinitive": {"ch1": 0}})"_json);
    for (const char* key : {"adsDisabled", "chosenCharacter", "currentChallengeProgressOpt", "dailyRewards"})
        EXPECT_FALSE(saved.contains(key)) << key;
}

TEST_F(Saving, EveryKindOfRecordComesBackAsItWasWritten) {
    const json written = R"({
        "totalProgress": {"10": true, "30": true}, "averageScore": 12.25, "music": 0, "newBestScore": false,
        "lastChallengeType": "infinitive", "dailyRewardGenerateTime": 4102444800,
        "dailyRewards": [{"day": 1, "reward": 30, "granted": true}, {"day": 2, "reward": {"secretCharacter": true}}],
        "currentChallengeProgressOpt": {"objective": "score", "valueX": 10, "runsAmount": 3, "currentValue": 0,
            "duringPowerup": 2, "condition": {"objective": "currency", "dontCollect": true}, "roundValueToNearest": 1},
        "currentDynamicChallenge": {"objective": "currency", "dynamic": "averageTopCurrency", "valueX": [1.5, 2],
            "valueZ": 3, "runsAmount": "valueZ", "value": 7, "_valueY": 9, "roundValueToNearest": 5},
        "achievements": [{"typeId": 1, "objective": "using", "ids": {"gamecenter": "a", "google": "b"},
            "using": [["all", "characters", [3, 4]], [2, "characterCategories", [1]]], "unlockCharacters": [],
            "usingCompletion": [["all", "characters", [3]]], "characterCounts": {"3": {"value": 5, "done": true}},
            "unlockedCharacters": [], "incrementalType": "valueUsing", "incremental": 2, "requestOnly": true}],
        "fromANewerBuild": {"list": [1, "two"]}})"_json;
    launch().readJsonText(written.dump());
    options->store();

    launch();
    const json saved = savedIn(mainFile);
    for (const auto& entry : written.items())
        EXPECT_EQ(saved[entry.key()], entry.value()) << entry.key();
    EXPECT_TRUE(options->record.get(keys::dailyRewards).at(1).isSecretCharacter());
}

TEST_F(Saving, ARemovedKeyIsBackAtTheNextLaunchAndTheNetworksListIsNot) {
    launch().record.remove(keys::currencyCounter);
    options->record.edit(keys::achievementsList) = {{NetworkAchievement{.identifier = "first"}}};
    options->store();
    EXPECT_FALSE(savedIn(mainFile).contains("currencyCounter"));

    EXPECT_FALSE(launch().record.get(keys::achievementsList));
    EXPECT_EQ(savedIn(mainFile)["achievementsList"][0]["identifier"], "first");
    EXPECT_EQ(savedIn(mainFile)["currencyCounter"], 125);
}

TEST_F(Saving, ChangesAreBatchedIntoOneFlush) {
    const auto characters = Characters::load(resourceFolder());
    const auto powerups = Powerups::load(resourceFolder());
    Player player(launch(), loop.events, clock, characters, powerups);
    const auto filesWritten = [&] {
        wait(loop, 100);
        options->awaitFlush();
        return disk.renames.exchange(0);
    };
    filesWritten();

    player.setValue(keys::bestScore, 7, doNotWriteToFile);
    EXPECT_EQ(filesWritten(), 0);

    // The record to write is made at the end of the first frame; what changes after it is written all the same.
    player.setIncrValue(keys::currencyCounter, 1);
    loop.step();
    player.setIncrValue(keys::currencyCounter, 1);
    player.setValue(keys::timesPlayed, 3, doNotWriteToFile);
    EXPECT_EQ(filesWritten(), 2);
    EXPECT_EQ(savedIn(backupFile)["bestScore"], 7);
    EXPECT_EQ(savedIn(backupFile)["currencyCounter"], 127);
    EXPECT_EQ(savedIn(backupFile)["timesPlayed"], 3);

    player.setValue(keys::bestScore, 8);
    EXPECT_TRUE(player.store());
    EXPECT_EQ(filesWritten(), 2);
}

// A change made in a frame that has enough to do is handed to the writer in the next frame, once, with whatever that
// frame changes too.
TEST_F(Saving, AFlushForTheNextFrameWritesOnceThere) {
    launch();
    options->awaitFlush();
    disk.renames = 0;
    const auto change = [this](const ProfileKey<int>& key, int value) {
        options->record.edit(key) = value;
        options->noteChange();
    };

    change(keys::currencyCounter, 5);
    options->flushNextFrame();
    options->awaitFlush();
    EXPECT_EQ(disk.renames.exchange(0), 0) << "nothing in the frame of the change";
    change(keys::timesPlayed, 2);
    loop.step();
    options->awaitFlush();
    EXPECT_EQ(disk.renames.exchange(0), 2);
    EXPECT_EQ(signedStarsIn(mainFile), 5);
    EXPECT_EQ(savedIn(backupFile)["timesPlayed"], 2);
    loop.step();
    options->awaitFlush();
    EXPECT_EQ(disk.renames.exchange(0), 0);
}

TEST_F(Saving, FlushesThatPileUpBehindASlowDiskLeaveTheNewestRecord) {
    launch();
    std::unique_lock slow(disk.slowness);
    for (int amount = 1; amount <= 40; ++amount) {
        options->record.edit(keys::currencyCounter) = amount;
        options->noteChange();
        options->flush();
    }
    slow.unlock();
    EXPECT_TRUE(options->awaitFlush());
    EXPECT_EQ(signedStarsIn(mainFile), 40);
    EXPECT_EQ(signedStarsIn(backupFile), 40);
}

TEST_F(Saving, ADamagedMainFileIsMendedFromTheBackup) {
    const auto run = [this](const char* sql) { return [this, sql] { query(mainFile, sql); }; };
    const std::vector<Callback> damages{
        run("UPDATE icebox SET value = replace(value, '777', '999')"),
        run("UPDATE icebox SET header = json_set(header, '$.cs', upper(header ->> 'cs'))"),
        run("UPDATE icebox SET header = json_remove(header, '$.cs')"),
        run("UPDATE icebox SET header = 'not JSON'"),
        run("UPDATE icebox SET header = json_set(header, '$.cs', 5, '$.created', 'long ago')"),
        run("UPDATE icebox SET header = '[1]', value = 7"),
        run("UPDATE icebox SET header = NULL, value = NULL"),
        run("DROP TABLE icebox"),
        [this] { folder.write(mainFile, "no database"); },
        [this] { std::filesystem::resize_file(folder.path() / mainFile, 5000); },
        [this] { std::filesystem::resize_file(folder.path() / mainFile, 0); },
        [this] { std::filesystem::remove(folder.path() / mainFile); }};

    launch();
    for (const Callback& damage : damages) {
        SCOPED_TRACE(&damage - damages.data());
        storeStars(555);
        const std::string olderBackup = readFile(folder.path() / backupFile).value_or("");
        storeStars(777);
        folder.write(backupFile, olderBackup);

        damage();
        const std::optional<std::string> damaged = readFile(folder.path() / mainFile);
        const std::size_t keptBefore = keptAside(mainFile).size();
        launch();
        EXPECT_EQ(stars(), 555);
        EXPECT_EQ(savedIn(mainFile)["currencyCounter"], 555);

        // Whatever was left of the damaged file is kept beside it, not written over.
        const std::vector<std::string> kept = keptAside(mainFile);
        if (damaged && !damaged->empty()) {
            ASSERT_EQ(kept.size(), keptBefore + 1);
            EXPECT_TRUE(std::ranges::count(kept, *damaged));
        } else {
            EXPECT_EQ(kept.size(), keptBefore);
        }
    }
}

// Another program may change how SQLite keeps a save without touching what it holds: the game reads it all the same,
// also a change still waiting in the journal of a program that is gone, and leaves both files whole and signed.
TEST_F(Saving, ASaveInAnyJournalModeOrPageSizeIsRead) {
    struct Change {
        const char* sql;
        int stars = 300;
        bool leftInJournal = false;
        bool intoANewFile = false; // the file is built anew, with the old row in place of the braces
    };
    const std::vector<Change> changes{
        {"PRAGMA journal_mode = wal"},
        {"PRAGMA page_size = 512; VACUUM"},
        {"PRAGMA page_size = 65536; VACUUM; PRAGMA journal_mode = wal"},
        {"PRAGMA journal_mode = wal; UPDATE icebox SET value = replace(value, 'currencyCounter\":300', "
         "'currencyCounter\":444')",
         444, true},
        {"PRAGMA encoding = 'UTF-16le'; CREATE TABLE icebox (id INTEGER PRIMARY KEY, value, header); "
         "INSERT INTO icebox VALUES (NULL, {})",
         300, false, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.sql);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        launch();
        ASSERT_TRUE(storeStars(300));
        options.reset();
        for (const char* file : {mainFile, backupFile}) {
            const std::filesystem::path path = folder.path() / file;
            const std::filesystem::path built = change.intoANewFile ? folder.path() / "built" : path;
            sqlite3* database = nullptr;
            ASSERT_EQ(sqlite3_open(built.c_str(), &database), SQLITE_OK);
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, change.leftInJournal ? 1 : 0, nullptr);
            const auto run = [database](const std::string& sql) { return cellsOf(database, sql); };
            const auto oldRow = query(file, "SELECT quote(value) || ', ' || quote(header) FROM icebox").at(0);
            run(fmt::format(fmt::runtime(change.sql), oldRow));
            if (change.intoANewFile) {
                EXPECT_EQ(run("PRAGMA encoding").at(0), "UTF-16le");
            }
            // The other program signs what it changed, as the game would.
            run(fmt::format("UPDATE main.icebox SET header = json_set(header, '$.cs', '{}')",
                            hmacSha512(run("SELECT value FROM main.icebox").at(0), signingText)));
            sqlite3_close(database);
            if (change.intoANewFile)
                std::filesystem::rename(built, path);
            EXPECT_EQ(std::filesystem::exists(path.string() + "-wal"), change.leftInJournal);
        }

        launch();
        EXPECT_EQ(stars(), change.stars);
        for (const char* file : {mainFile, backupFile}) {
            EXPECT_FALSE(std::filesystem::exists(folder.path() / (std::string(file) + "-wal"))) << file;
            EXPECT_EQ(signedStarsIn(file), change.stars) << file;
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "nothing kept aside";
    }
}

// A file that is there but holds no save is kept under a name of its own, never written over, and the log says where.
TEST_F(Saving, AFileThatCannotBeReadIsKeptAsideBeforeANewOneTakesItsPlace) {
    const std::vector<std::string> damages{"no database", std::string(5000, '\0'), "SQLite format 3"};
    for (std::size_t round = 0; round < damages.size(); ++round) {
        SCOPED_TRACE(round);
        for (const char* file : {mainFile, backupFile})
            folder.write(file, damages[round]);

        testing::internal::CaptureStderr();
        launch();
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(stars(), 125);
        for (const char* file : {mainFile, backupFile}) {
            const std::string aside = std::string(file) + ".unreadable" + (round ? fmt::format("-{}", round + 1) : "");
            EXPECT_EQ(readFile(folder.path() / aside), damages[round]) << aside;
            EXPECT_THAT(logged, HasSubstr(fmt::format("{} cannot be read as a save and is kept as {}", file, aside)));
            EXPECT_EQ(signedStarsIn(file), 125) << file;
        }
    }
    EXPECT_EQ(readFile(folder.path() / (std::string(mainFile) + ".unreadable")), damages[0]) << "the first is kept";
}

// A link at the first name beside the file, even one to itself that leads nowhere, takes that name like a file would.
TEST_F(Saving, AFileIsKeptAsideUnderTheNextNameWhenALinkToNowhereHoldsTheFirst) {
    folder.write(mainFile, "no database");
    const std::string aside = std::string(mainFile) + ".unreadable";
    std::filesystem::create_symlink(aside, folder.path() / aside);

    launch();
    EXPECT_EQ(readFile(folder.path() / (aside + "-2")), "no database");
    EXPECT_EQ(signedStarsIn(mainFile), 125);
}

// Bytes damaged anywhere in either file: the launch finds the good save in the other one, and writes it back to both.
TEST_F(Saving, ARandomlyDamagedFileNeverCostsTheGoodOne) {
    Mutator mutator(3);
    launch();
    ASSERT_TRUE(storeStars(555));
    const std::string goodMain = readFile(folder.path() / mainFile).value();
    const std::string goodBackup = readFile(folder.path() / backupFile).value();
    for (int damage = 1; damage <= 200; ++damage) {
        SCOPED_TRACE(damage);
        folder.write(mainFile, goodMain);
        folder.write(backupFile, goodBackup);
        if (damage % 2 == 0)
            folder.write(mainFile, mutator.bytes(goodMain));
        else
            folder.write(backupFile, mutator.bytes(goodBackup));

        launch();
        EXPECT_EQ(stars(), 555);
        ASSERT_TRUE(options->store());
        EXPECT_EQ(signedStarsIn(mainFile), 555);
        EXPECT_EQ(signedStarsIn(backupFile), 555);
    }
}

// A record whose signature holds but whose values no build would write: each value that cannot be read falls back to
// its default, the rest is kept, and what the launch settles on is saved as it is.
TEST_F(Saving, StrangeValuesInASignedRecordFallBackOneByOne) {
    const json record =
        R"({"currencyCounter": 321, "bestScore": 40, "charactersTable": {"1": true, "2": true, "9": true},
        "powerupsUnlockedData": [1, 2, 0, 0, 1], "dailyRewards": [{"day": 1, "reward": 30, "granted": true}],
        "achievements": [{"typeId": 1, "objective": "score", "valueX": 15, "inOneRun": true, "success": true}],
        "top10Scores": [40, 12, 3], "lastChallengeType": "fixed", "freeGiftTimestamp": 1800000000})"_json;
    Mutator mutator(5);
    for (int damage = 1; damage <= 200; ++damage) {
        const json damaged = mutator.value(record);
        SCOPED_TRACE(damaged.dump());
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        launch().readJsonText(record.dump());
        ASSERT_TRUE(options->store());
        const std::string value = json{{"options", damaged}}.dump();
        const auto quoted = [](std::string text) {
            for (std::size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 2))
                text.insert(at, 1, '\'');
            return "'" + text + "'";
        };
        for (const char* file : {mainFile, backupFile})
            query(file, fmt::format("UPDATE icebox SET value = {}, header = json_set(header, '$.cs', {})",
                                    quoted(value), quoted(hmacSha512(value, signingText))));

        launch();
        const json settled = json::parse(options->toJsonText());
        if (damaged.is_object() && damaged.contains("currencyCounter") && damaged["currencyCounter"] == 321) {
            EXPECT_EQ(stars(), 321);
        }
        ASSERT_TRUE(options->store());
        EXPECT_EQ(json::parse(launch().toJsonText()), settled);
    }
}

TEST_F(Saving, AnUnreadableMainFileIsLeftAloneAndWhatIsPlayedMeanwhileIsKept) {
    launch();
    storeStars(300);
    const auto before = readFile(folder.path() / mainFile);

    disk.unreadable = mainFile;
    launch();
    EXPECT_EQ(stars(), 300);
    EXPECT_TRUE(storeStars(400));
    EXPECT_EQ(readFile(folder.path() / mainFile), before);

    disk.unreadable.clear();
    launch();
    EXPECT_EQ(stars(), 400);
    EXPECT_EQ(savedIn(mainFile)["currencyCounter"], 400);
}

// Each file can be the one that could not be read, in a session of its own: the later of the two that went on is
// believed.
TEST_F(Saving, WhenEachFileInTurnWasLeftBehindTheNewerOneIsBelieved) {
    for (const auto& [first, second] : {std::pair{mainFile, backupFile}, {backupFile, mainFile}}) {
        SCOPED_TRACE(first);
        restart();
        launch();
        storeStars(300);

        disk.unreadable = first;
        clock.time += 60;
        launch();
        EXPECT_TRUE(storeStars(400));

        disk.unreadable = second;
        clock.time += 60;
        launch();
        EXPECT_TRUE(storeStars(500));

        disk.unreadable.clear();
        clock.time += 60;
        launch();
        EXPECT_EQ(stars(), 500);
    }
}

TEST_F(Saving, TheStartStopsWhenTheOnlyProfileCannotBeRead) {
    for (const auto& [unreadable, lost] : {std::pair{mainFile, backupFile}, {backupFile, mainFile}}) {
        launch();
        storeStars(300);
        std::filesystem::remove(folder.path() / lost);

        disk.unreadable = unreadable;
        EXPECT_THAT([this] { launch(); }, testing::ThrowsMessage<ResourceError>(HasSubstr(unreadable)));

        disk.unreadable.clear();
        launch();
        EXPECT_EQ(stars(), 300);
    }
}

TEST_F(Saving, WhicheverCallOfAFlushFailsTheAnswerTellsWhatTheNextLaunchFinds) {
    launch();
    disk.calls = 0;
    storeStars(1000);
    const int callsInAFlush = disk.calls;

    int failures = 0;
    for (int call = 0; call < callsInAFlush; ++call) {
        SCOPED_TRACE(call);
        const int old = stars();
        disk.calls = 0;
        disk.failingCall = call;
        const bool saved = storeStars(old + 1);
        failures += !saved;

        // Neither file is ever left half written: each holds the old profile or the new.
        for (const char* file : {mainFile, backupFile})
            EXPECT_THAT(signedStarsIn(file), testing::AnyOf(old, old + 1)) << file;

        // The game dies at once, before it tries the write again.
        disk.isGone = true;
        options.reset();
        disk.isGone = false;
        disk.failingCall = -1;
        launch();
        EXPECT_EQ(stars(), saved ? old + 1 : old);
    }
    EXPECT_GE(failures, 5) << "opening, writing, syncing, closing and renaming the main file";
}

TEST_F(Saving, AFailedSaveIsLoggedAndMadeUpForByTheNextFlush) {
    launch();
    disk.calls = 0;
    disk.failingCall = 1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storeStars(200));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("options.ice could not be saved"));

    options->flush();
    EXPECT_TRUE(options->awaitFlush());
    EXPECT_EQ(savedIn(mainFile)["currencyCounter"], 200);
}

// Stars granted in a write that failed are not left to whatever change comes next, which may never come.
TEST_F(Saving, AFailedSaveIsTriedAgainWithoutAnotherChange) {
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "closed at once" : "left running");
        restart();
        launch();
        disk.calls = 0;
        disk.failingCall = 1;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(storeStars(200));
        testing::internal::GetCapturedStderr();
        if (closes) {
            options.reset();
        } else {
            wait(loop, Options::retryDelay + 100);
            options->awaitFlush();
        }
        EXPECT_EQ(savedIn(mainFile)["currencyCounter"], 200);
    }
}

TEST_F(Saving, AProcessKilledWhileItFlushesLeavesTheOldProfileOrTheNew) {
    launch();
    storeStars(1000);
    Random random(7);

    for (int round = 0; round < 40; ++round) {
        int confirmed = stars();
        options.reset();
        std::array<int, 2> channel{};
        ASSERT_EQ(pipe(channel.data()), 0);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            launch();
            while (storeStars(stars() + 1) && ::write(channel[1], "+", 1) == 1) {
            }
            _exit(1);
        }

        // Every other child is surely in its loop; the rest may still be writing the boxes back at start-up.
        ::close(channel[1]);
        char mark = 0;
        if (round % 2 == 0)
            confirmed += ::read(channel[0], &mark, 1);
        usleep(random.between(0, 15'000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (::read(channel[0], &mark, 1) == 1)
            ++confirmed;
        ::close(channel[0]);

        for (const char* file : {mainFile, backupFile})
            ASSERT_THAT(signedStarsIn(file), testing::AnyOf(confirmed, confirmed + 1)) << file;
        launch();
        ASSERT_THAT(stars(), testing::AnyOf(confirmed, confirmed + 1));
    }
}

// Another program in the middle of changing the saves holds their locks: the game never takes that for files without
// a save. It goes on with the other file, and where there is none it waits, writing nothing, until it can read one.
TEST_F(Saving, AFileThatAnotherProgramHoldsIsNeverTakenForOneWithoutASave) {
    struct Hold {
        const char* sql;
        std::vector<const char*> held;
    };
    const char* change = "UPDATE icebox SET value = replace(value, 'currencyCounter\":300', 'currencyCounter\":301')";
    const std::vector<Hold> holds{
        {"BEGIN EXCLUSIVE; {}", {mainFile, backupFile}},
        {"PRAGMA journal_mode = MEMORY; BEGIN EXCLUSIVE; {}", {mainFile, backupFile}},
        {"BEGIN EXCLUSIVE; {}", {mainFile}},
        {"BEGIN EXCLUSIVE; {}", {backupFile}},
        {"PRAGMA journal_mode = MEMORY; BEGIN EXCLUSIVE; {}", {backupFile}},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(fmt::format("{} on {}", hold.sql, fmt::join(hold.held, " and ")));
        restart();
        launch();
        ASSERT_TRUE(storeStars(300));
        options.reset();

        std::vector<sqlite3*> holders;
        for (const char* file : hold.held) {
            sqlite3_open((folder.path() / file).c_str(), &holders.emplace_back());
            cellsOf(holders.back(), fmt::format(fmt::runtime(hold.sql), change));
        }
        const Files held = files();
        const bool both = hold.held.size() == 2;
        if (both) {
            EXPECT_THROW(launch(), UnreadableSave);
            EXPECT_EQ(files(), held);
        } else {
            launch();
            EXPECT_EQ(stars(), 300);
            EXPECT_TRUE(storeStars(400));
            const Files now = files();
            for (const auto& [name, bytes] : held) {
                if (name.starts_with(hold.held[0])) {
                    EXPECT_EQ(now.at(name), bytes) << name;
                }
            }
            options.reset();
        }
        // Closed with the change unfinished, the other program's connections roll it back.
        for (sqlite3* holder : holders)
            sqlite3_close(holder);

        launch();
        EXPECT_EQ(stars(), both ? 300 : 400);
        for (const char* file : {mainFile, backupFile})
            EXPECT_THAT(keptAside(file), testing::IsEmpty()) << file;
    }
}

// When a file that holds no save cannot be kept aside, it stays as it is, and the backup keeps all that is played.
TEST_F(Saving, AFileThatCannotBeKeptAsideStopsNoSave) {
    launch();
    ASSERT_TRUE(storeStars(300));
    options.reset();
    folder.write(mainFile, "no database");
    disk.refused = ".unreadable";

    testing::internal::CaptureStderr();
    launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("options.ice cannot be read as a save (it is no database with a box in it), and could not be "
                          "kept as options.ice.unreadable"));
    EXPECT_EQ(stars(), 300);
    for (const int amount : {400, 500}) {
        EXPECT_TRUE(storeStars(amount));
        EXPECT_EQ(signedStarsIn(backupFile), amount);
        EXPECT_EQ(readFile(folder.path() / mainFile), "no database");
    }
    EXPECT_EQ(launch().record.get(keys::currencyCounter), 500);

    disk.refused.clear();
    launch();
    EXPECT_EQ(stars(), 500);
    EXPECT_EQ(keptAside(mainFile), std::vector<std::string>{"no database"});
    EXPECT_EQ(signedStarsIn(mainFile), 500);
}

// Another program ended at any moment of a change to the main file, in either journal mode: loading reads what it
// committed, mending what it left unfinished in a copy, and leaves the file and its journals as they are. The save
// after it drops them before the new file takes the name.
TEST_F(Saving, LoadingLeavesAFileAndItsJournalsAsAnotherProgramLeftThem) {
    for (const char* journalMode : {"DELETE", "WAL"}) {
        SCOPED_TRACE(journalMode);
        int unfinished = 0;
        for (int dyingCall = 0;; ++dyingCall) {
            SCOPED_TRACE(dyingCall);
            restart();
            launch();
            ASSERT_TRUE(storeStars(300));
            options.reset();
            const bool lived = changeInAnotherProgram(journalMode, dyingCall);
            const Files left = files();
            const bool journalLeft =
                left.contains(std::string(mainFile) + "-journal") || left.contains(std::string(mainFile) + "-wal");
            unfinished += journalLeft && !lived;

            int loaded = 0;
            {
                Ice ice(folder.path(), signingText, disk);
                const json* record = ice.loadBox("options", clock.time).retrieve("options");
                ASSERT_NE(record, nullptr);
                loaded = record->at("currencyCounter");
            }
            EXPECT_EQ(files(), left);
            EXPECT_THAT(loaded, testing::AnyOf(300, 444));
            if (lived) {
                EXPECT_EQ(loaded, 444);
            }

            launch();
            EXPECT_EQ(stars(), loaded);
            for (const char* suffix : {"-journal", "-wal", "-shm"})
                EXPECT_FALSE(std::filesystem::exists(folder.path() / (std::string(mainFile) + suffix))) << suffix;
            EXPECT_EQ(signedStarsIn(mainFile), loaded);
            EXPECT_EQ(disk.newBesideOldJournals, 0);
            if (lived)
                break;
        }
        EXPECT_GT(unfinished, 0) << "no death left a change unfinished in a journal";
    }
}

// A fault at any call that reads or writes the saves, the game's own or SQLite's, in a launch that finds what another
// program left beside the main file and in the flush after it: the launch starts with the save or waits for it, and
// the next one finds the profile last reported saved, or the one being saved; never an older one, never a new one.
TEST_F(Saving, AFaultAtAnyCallOfALaunchAndAFlushNeverCostsTheSave) {
    struct Leftover {
        const char* name;
        std::function<int()> leave; // answers the stars that were committed
    };
    const std::vector<Leftover> leftovers{
        {"nothing", [] { return 300; }},
        {"an empty journal", [this] { return folder.write(std::string(mainFile) + "-journal", ""), 300; }},
        {"an unfinished change in a journal",
         [this] {
             const std::filesystem::path journal = folder.path() / (std::string(mainFile) + "-journal");
             for (int dyingCall = 0; !changeInAnotherProgram("DELETE", dyingCall); ++dyingCall)
                 if (std::filesystem::exists(journal) && std::filesystem::file_size(journal) > 512)
                     return 300;
             ADD_FAILURE() << "no death left a change unfinished";
             return 444;
         }},
        {"a change in a write-ahead log", [this] { return changeInAnotherProgram("WAL", -1), 444; }},
    };
    FailingVfs vfs;
    int tried = 0;
    int unbalanced = 0;
    const int lastSaved = 300;
    for (const Leftover& leftover : leftovers) {
        restart();
        launch();
        ASSERT_TRUE(storeStars(lastSaved));
        options.reset();
        const int committed = leftover.leave();
        const Files left = files();

        for (std::atomic<int>* failingCall : {&disk.failingCall, &vfs.failingCall}) {
            const bool ofSqlite = failingCall == &vfs.failingCall;
            for (int call = 0;; ++call) {
                SCOPED_TRACE(fmt::format("{}, call {} of {}", leftover.name, call, ofSqlite ? "SQLite" : "the game"));
                restart(left);
                disk.calls = vfs.calls = 0;
                *failingCall = call;
                std::optional<int> started;
                bool saved = false;
                try {
                    started = launch().record.get(keys::currencyCounter);
                    saved = storeStars(*started + 1);
                } catch (const UnreadableSave&) {
                }
                options.reset();
                const int calls = ofSqlite ? vfs.calls : disk.calls;
                *failingCall = -1;
                if (calls <= call)
                    break;

                ++tried;
                launch();
                // Where the main file cannot be read, the game goes on with its own last save in the backup, which
                // lacks what the other program changed in the main file.
                const bool balances = (started == committed || started == lastSaved) &&
                                      (stars() == *started + 1 || (!saved && stars() == *started));
                const bool waited = !started && stars() == committed;
                if (!balances && !waited) {
                    ++unbalanced;
                    ADD_FAILURE() << "started with " << started.value_or(-1) << ", saved " << saved << ", found "
                                  << stars();
                }
            }
        }
    }
    std::cout << tried << " faults tried, " << unbalanced << " books that did not balance\n";
    EXPECT_GT(tried, 100);
    EXPECT_EQ(unbalanced, 0);
}

} // namespace
} // namespace tombrelle::test
