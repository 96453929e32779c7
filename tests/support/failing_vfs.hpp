// Puts itself under every SQLite connection that opens a file while it lives, counts the calls that reach the disk,
// and fails the one that it is told to, so that a test can make SQLite's own file access fail at every step.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <string>

namespace tombrelle::test {

class FailingVfs {
public:
    // Put over the one that SQLite uses now, until it goes; they go in the opposite order.
    FailingVfs();
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // Counted from 0; a negative number fails none.
    std::atomic<int> calls = 0;
    std::atomic<int> failingCall = -1;
    // What the failing call answers; opening a file answers that it cannot be opened.
    std::atomic<int> failure = SQLITE_IOERR;
    // The call at which the process ends at once, as a phone ends an app, keeping only what is on disk.
    std::atomic<int> dyingCall = -1;

    // When set, it decides each call in place of the numbers above, as a test that counts other steps too wants.
    std::function<bool()> decides;

    // Answers whether this call is the one to fail, and counts it.
    bool fails();

    sqlite3_vfs* real;

private:
    std::string name;
    sqlite3_vfs vfs{};
};

} // namespace tombrelle::test
