// Keeps timers or transitions in starting order, at addresses that never change. Ended ones are used again, so a game
// that keeps starting them stops allocating.
#pragma once

#include "engine/lifetime.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>

namespace tombrelle {

struct Task {
    Watch owner;
    std::uint64_t serial = 0; // rises with every start, so a stale handle never matches a reused task

    bool isLive() const { return static_cast<bool>(owner); }
    void end() { owner = {}; }
};

template <typename Entry>
class TaskList {
public:
    Entry& start(Watch&& owner) {
        if (spare.empty())
            spare.emplace_back();
        running.splice(running.end(), spare, spare.begin());
        Entry& entry = running.back();
        entry.owner = std::move(owner);
        entry.serial = ++lastSerial;
        return entry;
    }

    // Makes room for that many tasks at once, so that starting them does not allocate.
    void reserve(std::size_t count) {
        if (running.size() + spare.size() < count)
            spare.resize(count - running.size());
    }

    // Visits the live tasks, leaving out those that the visitor itself starts.
    template <typename Visitor>
    void forEach(const Visitor& visit) {
        const std::uint64_t newest = lastSerial;
        for (Entry& entry : running) {
            if (entry.serial > newest)
                break;
            if (entry.isLive())
                visit(entry);
        }
    }

    // Recycles the ended tasks. None of their callbacks may be running.
    void sweep() {
        for (auto next = running.begin(); next != running.end();) {
            const auto entry = next++;
            if (!entry->isLive()) {
                *entry = Entry{};
                spare.splice(spare.end(), running, entry);
            }
        }
    }

    int liveCount() const {
        return static_cast<int>(std::count_if(running.begin(), running.end(), std::mem_fn(&Task::isLive)));
    }

private:
    std::list<Entry> running;
    std::list<Entry> spare;
    std::uint64_t lastSerial = 0;
};

} // namespace tombrelle
