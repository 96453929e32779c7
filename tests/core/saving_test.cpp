#include "engine/disk.hpp"
#include "engine/failure.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "support/mutator.hpp"
#include "support/test_engine.hpp"
#include "support/test_profile.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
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
    std::string unreadable;
    std::mutex slowness; // held, it keeps every write from finishing

private:
    bool fails() {
        errno = ENOSPC;
        return calls++ == failingCall;
    }

    int open(const std::filesystem::path& file, int flags) override {
        if (file.filename() == unreadable) {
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
        return fails() ? -1 : Disk::rename(from, to);
    }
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

} // namespace
} // namespace tombrelle::test
