// Writes the profile on a thread of its own, since a disk can take many frames to make a file safe. The thread shares
// nothing with the game's but the records handed to it.
#pragma once

#include "core/profile/options.hpp"
#include "core/profile/profile_boxes.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tombrelle {

class ProfileWriter {
public:
    ProfileWriter(const SaveLocation& location, UnixSeconds now);

    // Only before the first write.
    nlohmann::json restore() { return boxes.restore(); }

    // Takes the place of a record that is still waiting for its turn.
    void write(nlohmann::json record, UnixSeconds now);

    // Waits until all is written, and answers whether the last record was.
    bool await();

    // Without waiting: whether the last record handed over could not be written, and no newer one has come since.
    bool hasFailed() const { return failed; }

private:
    struct Job {
        nlohmann::json record;
        UnixSeconds time = 0;
    };

    void work(const std::stop_token& stop);

    Disk realDisk;
    Ice ice;
    ProfileBoxes boxes;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::optional<Job> waiting;
    // Waiting records that newer ones replaced, freed by the thread since freeing one allocates. Their room is made up
    // front, so that however many flushes come during one slow write, handing one over does not allocate either.
    static constexpr std::size_t supersededRoom = 16;
    std::vector<nlohmann::json> superseded;
    bool writing = false;
    bool succeeded = true;
    std::atomic<bool> failed = false;

    // Last, so that it has finished its work before anything above goes away.
    std::jthread thread;
};

} // namespace tombrelle
