// Counts the steps of a game that a test plays (its frames, disk calls, SQLite file calls through a FailingVfs, and
// store calls), and at a chosen one makes the process die on the spot or that call fail.
#pragma once

#include "engine/disk.hpp"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace tombrelle::test {

enum class StepKind { frame, disk, sqlite, store };
inline constexpr std::array allStepKinds{StepKind::frame, StepKind::disk, StepKind::sqlite, StepKind::store};
const char* nameOf(StepKind kind);

// What becomes of the chosen step. A death leaves what a killed process leaves: the files as they are, nothing more.
struct StepPlan {
    enum class Fate { none, death, fault };

    Fate fate = Fate::none;
    StepKind kind = StepKind::frame;
    int number = 0;  // counted from 1, from the moment the steps are armed
    int error = EIO; // of a fault, as errno; SQLite is told of an I/O error
    bool isArmed = false;
};

inline constexpr int exitOnDeath = 86;

// The profile is written on a thread of its own, so every count is atomic and either thread may die.
class Steps {
public:
    explicit Steps(StepPlan plan = {}) : plan(plan) {}

    void arm() { armed = true; }
    bool isArmed() const { return armed; }

    // Answers whether this call is to fail; dies when it is the fatal one.
    bool pass(StepKind kind);

    // Leaves nothing but the files, as a killed process does. The last words may note where it happened.
    [[noreturn]] void die();
    std::function<void()> lastWords;

    int count(StepKind kind) const { return counts.at(static_cast<std::size_t>(kind)).load(); }

    // The frames that had passed at each call of every kind but frames, in order, so that a later run knows about
    // when a call comes.
    std::vector<std::vector<int>> framesAtCalls() const;
    int error() const { return plan.error; }
    bool hasFaulted() const { return faulted; }

private:
    StepPlan plan;
    std::atomic<bool> armed = false;
    std::atomic<bool> faulted = false;
    std::array<std::atomic<int>, allStepKinds.size()> counts{};
    mutable std::mutex mutex;
    std::array<std::vector<int>, allStepKinds.size()> frames;
};

// The game's disk, one step per system call.
class StepDisk : public Disk {
public:
    explicit StepDisk(Steps& steps) : steps(steps) {}

protected:
    int open(const std::filesystem::path& file, int flags) override;
    ssize_t read(int descriptor, char* bytes, std::size_t size) override;
    ssize_t write(int descriptor, const char* bytes, std::size_t size) override;
    int sync(int descriptor) override;
    int close(int descriptor) override;
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int unlink(const std::filesystem::path& file) override;

private:
    bool fails();

    Steps& steps;
};

} // namespace tombrelle::test
