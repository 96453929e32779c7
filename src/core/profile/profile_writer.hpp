// Writes the profile on a thread of its own, since a disk can take many frames to make a file safe. The thread shares
// nothing with the game but the records handed to it.
#pragma once

#include "core/profile/options.hpp"
#include "core/profile/profile_boxes.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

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
    nlohmann::json superseded; // a waiting record that a newer one replaced, freed here since freeing one allocates
    bool writing = false;
    bool succeeded = true;

    // Last, so that it has finished its work before anything above goes away.
    std::jthread thread;
};

} // namespace tombrelle
