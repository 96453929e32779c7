/*
 * Each StepDisk call first goes through Steps::pass, which counts it and then lets it on to the
 * real Disk, ends the process or has it fail with the plan's errno. Nothing is counted until the
 * steps are armed. A run without a fate also notes the frame at which each call came.
 */
#include "harness/fatal_steps.hpp"

#include <unistd.h>

#include <cerrno>

namespace tombrelle::test {

const char* nameOf(StepKind kind) {
    // In the order of StepKind; at() throws for a kind that has no name here.
    constexpr std::array names{"frame", "disk", "sqlite", "store"};
    return names.at(static_cast<std::size_t>(kind));
}

bool Steps::pass(StepKind kind) {
    if (!armed)
        return false;
    // Each call takes its own number, so two threads cannot both match the plan. With disk number
    // 3 planned, the fourth disk call passes again: a fault strikes once, and a retry can succeed.
    const int number = ++counts.at(static_cast<std::size_t>(kind));
    if (plan.fate == StepPlan::Fate::none && kind != StepKind::frame) {
        const std::scoped_lock lock(mutex);
        frames.at(static_cast<std::size_t>(kind)).push_back(count(StepKind::frame));
    }
    if (plan.fate == StepPlan::Fate::none || kind != plan.kind || number != plan.number)
        return false;
    if (plan.fate == StepPlan::Fate::death)
        die();
    faulted = true;
    return true;
}

void Steps::die() {
    // Must come before _exit, which runs no destructors and flushes no streams.
    if (lastWords)
        lastWords();
    ::_exit(exitOnDeath);
}

std::vector<std::vector<int>> Steps::framesAtCalls() const {
    const std::scoped_lock lock(mutex);
    return {frames.begin(), frames.end()};
}

bool StepDisk::fails() {
    if (!steps.pass(StepKind::disk))
        return false;
    errno = steps.error();
    return true;
}

int StepDisk::open(const std::filesystem::path& file, int flags) {
    return fails() ? -1 : Disk::open(file, flags);
}

ssize_t StepDisk::read(int descriptor, char* bytes, std::size_t size) {
    return fails() ? -1 : Disk::read(descriptor, bytes, size);
}

ssize_t StepDisk::write(int descriptor, const char* bytes, std::size_t size) {
    return fails() ? -1 : Disk::write(descriptor, bytes, size);
}

int StepDisk::sync(int descriptor) {
    return fails() ? -1 : Disk::sync(descriptor);
}

// A close that fails has still let go of the descriptor, as the system's does.
int StepDisk::close(int descriptor) {
    const bool failed = fails();
    const int result = Disk::close(descriptor);
    if (failed) {
        // Set anew, since the real close may have changed errno after fails() set it.
        errno = steps.error();
        return -1;
    }
    return result;
}

int StepDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return fails() ? -1 : Disk::rename(from, to);
}

int StepDisk::unlink(const std::filesystem::path& file) {
    return fails() ? -1 : Disk::unlink(file);
}

} // namespace tombrelle::test
