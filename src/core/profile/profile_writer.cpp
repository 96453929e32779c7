/*
 * Hands records from the caller to a thread that saves them one at a time, with a single place for
 * the one that waits. A newer record replaces the waiting one, so a slow disk skips intermediate
 * states but still gets the latest. The mutex guards the handover and is released during the save
 * itself.
 */
#include "core/profile/profile_writer.hpp"

namespace tombrelle {

ProfileWriter::ProfileWriter(const SaveLocation& location, UnixSeconds now)
    : ice(location.documents, location.signingText, location.disk ? *location.disk : realDisk), boxes(ice, now),
      thread([this](const std::stop_token& stop) { work(stop); }) {
    const std::scoped_lock lock(mutex);
    superseded.reserve(supersededRoom);
}

void ProfileWriter::write(nlohmann::json record, UnixSeconds now) {
    const std::scoped_lock lock(mutex);
    if (waiting) {
        superseded.push_back(std::exchange(waiting->record, std::move(record)));
        waiting->time = now;
    } else {
        waiting = Job{std::move(record), now};
    }
    failed = false;
    changed.notify_all();
}

bool ProfileWriter::await() {
    std::unique_lock lock(mutex);
    // Both are checked, because the thread empties the waiting place before it starts to save.
    changed.wait(lock, [this] { return !waiting && !writing; });
    return succeeded;
}

void ProfileWriter::work(const std::stop_token& stop) {
    std::vector<nlohmann::json> replaced;
    replaced.reserve(supersededRoom);
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, stop, [this] { return waiting.has_value(); });
        // A stop request does not discard a waiting record: it is still saved, and the thread ends
        // once nothing waits.
        const std::optional<Job> job = std::exchange(waiting, std::nullopt);
        if (!job)
            return;

        writing = true;
        // The swap also hands back an empty list with its room intact, so write can go on without
        // allocating. The old records are then freed outside the lock.
        replaced.swap(superseded);
        lock.unlock();
        replaced.clear();
        const bool saved = boxes.save(job->record, job->time);
        lock.lock();
        writing = false;
        succeeded = saved;
        // A failure no longer matters when a newer record already waits, since that one will be
        // tried next.
        failed = !saved && !waiting;
        changed.notify_all();
    }
}

} // namespace tombrelle
