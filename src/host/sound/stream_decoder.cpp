#include "host/sound/stream_decoder.hpp"

namespace tombrelle {

StreamDecoder::StreamDecoder(std::vector<StreamFeed*> feeds) : feeds(std::move(feeds)), thread([this] { run(); }) {}

StreamDecoder::~StreamDecoder() {
    {
        const std::scoped_lock lock(mutex);
        isQuitting = true;
    }
    woken.notify_one();
    thread.join();
}

void StreamDecoder::wake() {
    {
        const std::scoped_lock lock(mutex);
        ++wakeCalls;
    }
    woken.notify_one();
}

void StreamDecoder::waitUntilAhead() {
    wake();
    std::unique_lock lock(mutex);
    caughtUp.wait(lock, [this] { return isIdle && wakeCalls == 0; });
}

// A round that begins after a wake call sees what changed before it; the thread rests only after a round in which
// no stream wanted anything.
void StreamDecoder::run() {
    StreamFeed::Piece scratch{};
    std::unique_lock lock(mutex);
    while (!isQuitting) {
        wakeCalls = 0;
        isIdle = false;
        lock.unlock();
        bool worked = false;
        for (StreamFeed* const feed : feeds)
            worked = feed->decodeAhead(scratch) || worked;
        lock.lock();
        if (!worked && wakeCalls == 0) {
            isIdle = true;
            caughtUp.notify_all();
            woken.wait(lock, [this] { return isQuitting || wakeCalls > 0; });
        }
    }
}

} // namespace tombrelle
