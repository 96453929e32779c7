#include "harness/death_journey.hpp"

#include "harness/child_processes.hpp"
#include "support/failing_vfs.hpp"
#include "support/folders.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace tombrelle::test {

namespace {

constexpr int astray = 3;

// The relaunch comes a while later, and has time for a purchase's second announcement and for the alerts.
constexpr UnixSeconds timeAway = 120;
constexpr double settleTime = 15'000;
// After the flow's rest, so that a death may also come when all is quiet.
constexpr double tailTime = 1000;
// For the other program's hold to outlast the game's patience with a busy file.
constexpr double holdTime = 4000;

// How long before a step (and after a fault) the game is played at a phone's pace, and how long it has to catch up
// before that.
constexpr int pacedFramesAroundAStep = 60;

// A quick run tries about this many frames of each flow; a full one tries them all.
constexpr int framesInAQuickRun = 12;

bool isFullRun() {
    const char* const chosen = std::getenv("TOMBRELLE_DEATHS");
    return chosen && std::string_view(chosen) == "every";
}

int parallelChildren() {
    const char* const chosen = std::getenv("TOMBRELLE_DEATH_JOBS");
    return chosen ? std::max(1, std::atoi(chosen)) : 8;
}

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input)
        return nullptr;
    return nlohmann::json::parse(input, nullptr, false);
}

void writeJson(const std::filesystem::path& file, const nlohmann::json& value) {
    std::ofstream(file) << value.dump();
}

std::filesystem::path documentsOf(const std::filesystem::path& trialFolder) {
    return trialFolder / "data" / "documents";
}

std::filesystem::path releaseFileOf(const std::filesystem::path& trialFolder) {
    return trialFolder / "release";
}

// Holds both save files as another program would, until the release file is there; `held` hears when it holds them. A
// file, since every process between the game and this one would keep a pipe open.
int holdSaves(const std::filesystem::path& documents, Hold hold, int held, const std::filesystem::path& release) {
    std::vector<sqlite3*> connections;
    for (const char* name : {"options.ice", "options_backup.ice"}) {
        sqlite3* connection = nullptr;
        if (sqlite3_open_v2((documents / name).c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return 1;
        const auto run = [connection](const char* sql) {
            return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        const bool holds = hold == Hold::forWriting
                               ? run("BEGIN IMMEDIATE") && run("UPDATE icebox SET header = header")
                               // More than its cache holds, so that it spills into the file beside its journal.
                               : run("PRAGMA cache_size = 2") && run("BEGIN EXCLUSIVE") &&
                                     run("UPDATE icebox SET header = header") && run("CREATE TABLE holder (x)") &&
                                     run("INSERT INTO holder VALUES (randomblob(100000))");
        if (!holds)
            return 1;
        connections.push_back(connection);
    }
    const char ready = 1;
    if (::write(held, &ready, 1) != 1)
        return 1;
    while (!std::filesystem::exists(release))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (sqlite3* connection : connections) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(connection);
    }
    return 0;
}

} // namespace

struct DeathJourney::Played {
    std::array<int, allStepKinds.size()> steps{};
    std::array<std::vector<int>, allStepKinds.size()> framesAtCalls{};
    int earningFrame = -1;
    bool faulted = false;
    Books atRest; // in the game's memory

    static Played from(const nlohmann::json& json) {
        Played played;
        for (const StepKind kind : allStepKinds)
            played.steps.at(static_cast<std::size_t>(kind)) = json.at("steps").value(nameOf(kind), 0);
        for (const StepKind kind : allStepKinds)
            if (json.contains("framesAtCalls"))
                played.framesAtCalls.at(static_cast<std::size_t>(kind)) =
                    json.at("framesAtCalls").at(nameOf(kind)).get<std::vector<int>>();
        played.earningFrame = json.at("earningFrame");
        played.faulted = json.at("faulted");
        played.atRest = booksOf(json.at("profile"), nullptr);
        return played;
    }
};

std::filesystem::path DeathJourney::newTrialFolder() {
    std::filesystem::path folder = temporary.path() / fmt::format("trial-{}", trialsMade++);
    std::filesystem::create_directories(folder);
    return folder;
}

// In a child: everything that the game does from the tap on is counted, and the plan's step is its end or its fault.
int DeathJourney::play(const Flow& flow, const Trial& trial, const std::filesystem::path& trialFolder) {
    Steps steps(trial.plan);
    StepDisk disk(steps);
    FailingVfs sqlite;
    sqlite.decides = [&steps] { return steps.pass(StepKind::sqlite); };
    steps.lastWords = [&steps, file = trialFolder / "death"] { std::ofstream(file) << steps.count(StepKind::frame); };
    options.launch.dataFolder = trialFolder / "data";
    options.disk = &disk;

    bool released = false;
    if (trial.hold) {
        options.profile = nullptr;
        options.launch.device = GetParam();
        steps.arm();
        current = &launch();
    } else {
        flow.prepare();
        if (HasFailure())
            return astray;
        // The preparation ran faster than any phone: the profile's thread is given the time to catch up with it.
        for (double waited = 0; waited < tailTime; waited += frameTime) {
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(frameTime * 1000)));
            game().step();
        }
        steps.arm();
        if (trial.plan.fate == StepPlan::Fate::death && trial.plan.number == 0)
            steps.die();
    }

    // Only a run without a death or a fault watches for the moment of earning, since it looks into the profile.
    const bool watches = trial.plan.fate == StepPlan::Fate::none && !trial.hold;
    // While the saves are held the game waits behind its splash, and has no profile to look into yet.
    const Books atStart = watches ? booksOf(game().profile(), nullptr) : Books{};
    int earningFrame = -1;
    std::size_t logged = game().log.entries().size();
    // From the tap on, a frame takes as long as on a phone, so that the profile's thread has the time it has there. A
    // trial whose step comes late lets the game run ahead until a while before it, then gives the thread time to
    // catch up; after a fault has had its while, the game may run ahead again.
    const bool runsAhead = trial.plan.fate != StepPlan::Fate::none && trial.expectedFrame > pacedFramesAroundAStep;
    const int firstPacedFrame = runsAhead ? trial.expectedFrame - pacedFramesAroundAStep : 0;
    const int lastPacedFrame = trial.plan.fate == StepPlan::Fate::fault && trial.expectedFrame > 0
                                   ? trial.expectedFrame + pacedFramesAroundAStep
                                   : std::numeric_limits<int>::max();
    const auto frame = std::chrono::microseconds(static_cast<int>(frameTime * 1000));
    auto nextFrame = std::chrono::steady_clock::now();
    game().afterFrame = [&] {
        const int frames = steps.count(StepKind::frame);
        if (trial.hold || frames < firstPacedFrame || frames > lastPacedFrame) {
            nextFrame = std::chrono::steady_clock::now();
        } else if (frames == firstPacedFrame && runsAhead) {
            std::this_thread::sleep_for(pacedFramesAroundAStep * frame);
            nextFrame = std::chrono::steady_clock::now();
        } else {
            nextFrame += frame;
            std::this_thread::sleep_until(nextFrame);
        }
        steps.pass(StepKind::frame);
        if (!watches || earningFrame >= 0)
            return;
        bool earned = false;
        if (flow.earningEvent.empty()) {
            earned = booksOf(game().profile(), nullptr) != atStart;
        } else {
            for (; logged < game().log.entries().size(); ++logged)
                if (const LogEntry& entry = game().log.entries()[logged];
                    entry.kind == LogEntry::Kind::event && entry.name == flow.earningEvent)
                    earned = true;
        }
        if (earned)
            earningFrame = steps.count(StepKind::frame);
    };
    game().onCall = [&](std::string_view service, std::string_view) {
        if (service == "store")
            steps.pass(StepKind::store);
    };

    if (trial.hold) {
        for (double waited = 0; waited < Journey::startUpTime + holdTime; waited += 1000) {
            while (game().dialog())
                game().answer(1);
            game().wait(1000);
            if (waited >= holdTime && !std::exchange(released, true))
                std::ofstream(releaseFileOf(trialFolder)) << "";
        }
    } else {
        flow.act();
        if (HasFailure())
            return astray;
    }
    game().wait(tailTime);

    nlohmann::json counted;
    for (const StepKind kind : allStepKinds)
        counted[nameOf(kind)] = steps.count(kind);
    nlohmann::json framesAtCalls;
    for (const StepKind kind : allStepKinds)
        framesAtCalls[nameOf(kind)] = steps.framesAtCalls().at(static_cast<std::size_t>(kind));
    writeJson(trialFolder / "played.json", {{"steps", counted},
                                            {"framesAtCalls", framesAtCalls},
                                            {"earningFrame", earningFrame},
                                            {"faulted", steps.hasFaulted()},
                                            {"profile", game().profile()}});
    // The game goes on after a fault, and the player leaves it as players do.
    if (trial.plan.fate == StepPlan::Fate::fault || trial.hold)
        end();
    return 0;
}

// In a child: launches on what the trial left, answers what it asks as a player would, and writes down the books.
int DeathJourney::settle(const std::filesystem::path& trialFolder) {
    options.profile = nullptr;
    options.disk = nullptr;
    options.launch.device = GetParam();
    options.launch.dataFolder = trialFolder / "data";
    options.now += timeAway;
    ++options.seed;
    current = &launch();
    for (double waited = 0; waited < settleTime; waited += frameTime) {
        if (game().dialog())
            game().answer(1);
        game().step();
    }
    // A challenge's reward that a death kept from its write is still owed, and the player claims it as it shows.
    if (game().sees("challengeRewardButton")) {
        game().press("challengeRewardButton");
        for (double waited = 0; waited < settleTime; waited += frameTime) {
            if (game().dialog())
                game().answer(1);
            game().step();
        }
    }
    writeJson(trialFolder / "settled.json",
              {{"profile", game().profile()}, {"store", readJson(documentsOf(trialFolder) / "store.json")}});
    end();
    return 0;
}

Books DeathJourney::settled(const std::filesystem::path& trialFolder) {
    const nlohmann::json books = readJson(trialFolder / "settled.json");
    if (books.is_null())
        throw std::runtime_error("the relaunch wrote no books");
    return booksOf(books.at("profile"), books.at("store"));
}

DeathJourney::Played DeathJourney::count(const Flow& flow, const std::filesystem::path& folder) {
    const int status = inChild([&] {
        const int played = inChild([&] { return play(flow, {}, folder); });
        return played == 0 ? inChild([&] { return settle(folder); }) : played;
    });
    const nlohmann::json played = readJson(folder / "played.json");
    if (status != 0 || played.is_null())
        throw std::runtime_error(fmt::format("the flow was not played to its end ({})", status));
    return Played::from(played);
}

// The books of a death just before the tap, which is a death tried like the others.
Books DeathJourney::booksBefore(const Flow& flow) {
    const std::filesystem::path folder = newTrialFolder();
    const Trial trial{.plan = {.fate = StepPlan::Fate::death, .number = 0}};
    const int status = inChild([&] {
        const int played = inChild([&] { return play(flow, trial, folder); });
        return played == exitOnDeath ? inChild([&] { return settle(folder); }) : played;
    });
    if (status != 0)
        throw std::runtime_error(fmt::format("the flow could not be prepared ({})", status));
    ++deathsTried;
    return settled(folder);
}

void DeathJourney::runTrials(const Flow& flow, const std::vector<Trial>& trials, const Books& before,
                             const Books& after, int earningFrame) {
    std::vector<std::filesystem::path> folders;
    for (std::size_t index = 0; index < trials.size(); ++index)
        folders.push_back(newTrialFolder());
    runTrials(flow, trials, folders, before, after, earningFrame);
}

void DeathJourney::runTrials(const Flow& flow, const std::vector<Trial>& trials,
                             const std::vector<std::filesystem::path>& folders, const Books& before, const Books& after,
                             int earningFrame) {
    const std::vector<int> statuses = inChildren(static_cast<int>(trials.size()), parallelChildren(), [&](int index) {
        const Trial& trial = trials.at(index);
        const std::filesystem::path& folder = folders.at(index);
        int played = 0;
        if (trial.hold) {
            int held[2];
            if (::pipe(held) != 0)
                return 1;
            const pid_t holder = ::fork();
            if (holder == 0) {
                ::close(held[0]);
                ::_exit(holdSaves(documentsOf(folder), *trial.hold, held[1], releaseFileOf(folder)));
            }
            ::close(held[1]);
            char ready = 0;
            if (::read(held[0], &ready, 1) != 1)
                return 1;
            played = inChild([&] { return play(flow, trial, folder); });
            std::ofstream(releaseFileOf(folder)) << ""; // in case the game died before it let go
            int ignored = 0;
            ::waitpid(holder, &ignored, 0);
        } else {
            played = inChild([&] { return play(flow, trial, folder); });
        }
        if (played != 0 && played != exitOnDeath)
            return played;
        return inChild([&] { return settle(folder); }) == 0 ? played : 1;
    });

    for (std::size_t index = 0; index < trials.size(); ++index) {
        const Trial& trial = trials[index];
        std::string what = trial.hold ? "a launch while the saves were held" : "";
        if (trial.plan.fate != StepPlan::Fate::none)
            what += fmt::format("{}{} at {} {}{}", trial.hold ? ", with a " : "",
                                trial.plan.fate == StepPlan::Fate::death ? "death" : "fault", nameOf(trial.plan.kind),
                                trial.plan.kind == StepKind::frame ? "" : "call ", trial.plan.number);
        const int status = statuses[index];
        if (status != 0 && status != exitOnDeath) {
            ADD_FAILURE() << what << ": the flow went astray (" << status << ")";
            continue;
        }
        const nlohmann::json played = readJson(folders[index] / "played.json");
        const bool reached =
            trial.plan.fate == StepPlan::Fate::death ? status == exitOnDeath : played.value("faulted", false);
        if (!reached && !(trial.hold && trial.plan.fate == StepPlan::Fate::none)) {
            ++notReached;
            continue;
        }
        ++(trial.plan.fate == StepPlan::Fate::death ? deathsTried : faultsTried);
        int framesBefore = std::numeric_limits<int>::max();
        if (std::ifstream death(folders[index] / "death"); death)
            death >> framesBefore;
        // After a fault the game goes on to the end of the flow, so all it earned must be there.
        const bool isEarned =
            trial.plan.fate != StepPlan::Fate::death || (earningFrame >= 0 && framesBefore > earningFrame);
        const Books books = settled(folders[index]);
        // A whole run leaves thousands of them.
        std::filesystem::remove_all(folders[index] / "data");
        if (const std::optional<std::string> wrong = imbalance(flow.ledger, before, after, books, isEarned)) {
            ++unbalanced;
            const std::string when =
                trial.plan.fate == StepPlan::Fate::death ? fmt::format(" (after {} frames)", framesBefore) : "";
            ADD_FAILURE() << what << when << ": " << *wrong << "\n  before:  " << describe(before)
                          << "\n  after:   " << describe(after) << "\n  settled: " << describe(books);
        }
    }
}

void DeathJourney::dieAtEveryStep(const Flow& flow) {
    const Books before = booksBefore(flow);
    const std::filesystem::path folder = newTrialFolder();
    const Played counted = count(flow, folder);
    const Books after = settled(folder);
    EXPECT_EQ(counted.atRest.stars, after.stars) << "at rest, the balance was not yet all on disk";
    EXPECT_EQ(counted.atRest.progress, after.progress) << "at rest, the progress was not yet all on disk";
    EXPECT_GE(counted.earningFrame, 0) << "the flow earned nothing";
    fmt::print("The flow takes {} frames, {} disk calls, {} SQLite calls and {} store calls, and earns at frame {}.\n",
               counted.steps[0], counted.steps[1], counted.steps[2], counted.steps[3], counted.earningFrame);

    std::vector<Trial> trials;
    for (const StepKind kind : allStepKinds) {
        const int steps = counted.steps.at(static_cast<std::size_t>(kind));
        const int stride = kind == StepKind::frame && !isFullRun() ? std::max(1, steps / framesInAQuickRun) : 1;
        const std::vector<int>& frames = counted.framesAtCalls.at(static_cast<std::size_t>(kind));
        for (int number = 1; number <= steps; number += stride) {
            const std::size_t call = number - 1;
            trials.push_back({.plan = {.fate = StepPlan::Fate::death, .kind = kind, .number = number},
                              .expectedFrame = kind == StepKind::frame ? number
                                               : call < frames.size()  ? frames[call]
                                                                       : 0});
        }
        // The frames around the moment of earning, where a reward slips away.
        if (kind == StepKind::frame && stride > 1)
            for (int number = counted.earningFrame - 1; number <= counted.earningFrame + 2; ++number)
                if (number >= 1 && number <= steps && (number - 1) % stride != 0)
                    trials.push_back({.plan = {.fate = StepPlan::Fate::death, .kind = kind, .number = number},
                                      .expectedFrame = number});
    }
    runTrials(flow, trials, before, after, counted.earningFrame);
}

void DeathJourney::failEveryCall(const Flow& flow, int error) {
    const Books before = booksBefore(flow);
    const std::filesystem::path folder = newTrialFolder();
    const Played counted = count(flow, folder);
    const Books after = settled(folder);
    std::vector<Trial> trials;
    for (const StepKind kind : {StepKind::disk, StepKind::sqlite}) {
        const std::vector<int>& frames = counted.framesAtCalls.at(static_cast<std::size_t>(kind));
        for (int number = 1; number <= counted.steps.at(static_cast<std::size_t>(kind)); ++number) {
            const std::size_t call = number - 1;
            trials.push_back({.plan = {.fate = StepPlan::Fate::fault, .kind = kind, .number = number, .error = error},
                              .expectedFrame = call < frames.size() ? frames[call] : 0});
        }
    }
    runTrials(flow, trials, before, after, counted.earningFrame);
}

void DeathJourney::launchWhileHeld(const Flow& flow, Hold hold) {
    // The prepared folder, left as a player leaves the game, is where every trial begins.
    const std::filesystem::path prepared = newTrialFolder();
    const int status = inChild([&] {
        options.launch.dataFolder = prepared / "data";
        flow.prepare();
        if (HasFailure())
            return astray;
        end();
        return inChild([&] { return settle(prepared); });
    });
    ASSERT_EQ(status, 0) << "the flow could not be prepared";
    const Books books = settled(prepared);

    const auto copyOfPrepared = [&] {
        std::filesystem::path folder = newTrialFolder();
        std::filesystem::copy(prepared / "data", folder / "data", std::filesystem::copy_options::recursive);
        return folder;
    };
    const std::filesystem::path counting = copyOfPrepared();
    runTrials(flow, {{.hold = hold}}, {counting}, books, books, -1);
    const nlohmann::json played = readJson(counting / "played.json");
    ASSERT_FALSE(played.is_null()) << "the held launch was not played to its end";
    const int calls = Played::from(played).steps.at(static_cast<std::size_t>(StepKind::sqlite));

    std::vector<Trial> trials;
    std::vector<std::filesystem::path> folders;
    for (int number = 1; number <= calls; ++number) {
        trials.push_back(
            {.plan = {.fate = StepPlan::Fate::fault, .kind = StepKind::sqlite, .number = number}, .hold = hold});
        folders.push_back(copyOfPrepared());
    }
    runTrials(flow, trials, folders, books, books, -1);
}

void DeathJourney::TearDown() {
    const std::string counts = fmt::format("deaths tried {}, faults tried {}, books that did not balance {}",
                                           deathsTried, faultsTried, unbalanced);
    fmt::print("{} (steps that a trial did not reach: {})\n", counts, notReached);
    RecordProperty("books", counts);
    MenuJourney::TearDown();
}

} // namespace tombrelle::test
