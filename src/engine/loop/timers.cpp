#include "engine/loop/timers.hpp"

#include "engine/loop/game_time.hpp"

#include <tuple>

namespace tombrelle {

void Timer::cancel() {
    if (isPending())
        task->end();
}

// Room for a busy game's timers, so that one in its stride never allocates for them.
Timers::Timers() {
    due.reserve(room);
}

Timer Timers::start(Watch owner, double now, double delay, int count, Callback callback) {
    Entry& entry = entries.start(std::move(owner));
    entry.due = now + delay;
    entry.interval = delay;
    entry.firingsLeft = count;
    entry.callback = std::move(callback);
    return Timer(entry);
}

void Timers::step(double now) {
    due.clear();
    entries.forEach([&](Entry& entry) {
        if (hasCome(entry.due, now))
            due.push_back(&entry);
    });
    std::ranges::sort(due, {}, [](const Entry* entry) { return std::tuple(entry->due, entry->serial); });

    for (Entry* entry : due) {
        if (!entry->isLive())
            continue;
        // A timer faster than the frames fires once in each, and owes nothing for the rest.
        entry->due = std::max(entry->due + entry->interval, now);
        if (entry->firingsLeft != endless && --entry->firingsLeft == 0)
            entry->end();
        if (entry->callback)
            entry->callback();
    }
    entries.sweep();
}

} // namespace tombrelle
