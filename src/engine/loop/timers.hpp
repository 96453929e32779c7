// Calls functions after a delay of game time. Timers are started through a Scope.
#pragma once

#include "engine/loop/callback.hpp"
#include "engine/loop/task_list.hpp"

#include <vector>

namespace tombrelle {

// Refers to a started timer. An empty or stale one is harmless, and dropping it does not cancel anything.
class Timer {
public:
    Timer() = default;

    // A one-shot timer is no longer pending inside its own callback.
    bool isPending() const { return task && task->serial == serial && task->isLive(); }
    void cancel();

private:
    friend class Timers;
    explicit Timer(Task& task) : task(&task), serial(task.serial) {}

    Task* task = nullptr;
    std::uint64_t serial = 0;
};

class Timers {
public:
    static constexpr int endless = 0;

    Timers();

    Timer start(Watch owner, double now, double delay, int count, Callback callback);

    // Fires what is due, earliest first and equal times in starting order. No timer fires twice in one step.
    void step(double now);

    int count() const { return entries.liveCount(); }

private:
    struct Entry : Task {
        double due = 0;
        double interval = 0;
        int firingsLeft = 0;
        Callback callback;
    };

    static constexpr std::size_t room = 128;

    TaskList<Entry> entries{room};
    std::vector<Entry*> due;
};

} // namespace tombrelle
