// The thread that keeps every voice's stream decoded a little ahead. It sleeps until it is woken, and goes back to
// sleep once no stream wants another piece.
#pragma once

#include "host/sound/stream_feed.hpp"

#include <condition_variable>
#include <thread>
#include <vector>

namespace tombrelle {

class StreamDecoder {
public:
    // The feeds must outlast the decoder.
    explicit StreamDecoder(std::vector<StreamFeed*> feeds);
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    // Tells it that the streams have changed or taken pieces.
    void wake();

    // Returns once every stream has all the pieces it wants, or has ended: what is mixed into memory then sounds the
    // same however fast the thread was.
    void waitUntilAhead();

private:
    void run();

    const std::vector<StreamFeed*> feeds;
    std::mutex mutex;
    std::condition_variable woken;
    std::condition_variable caughtUp;
    int wakeCalls = 0; // since the thread last began a round of the streams
    bool isIdle = false;
    bool isQuitting = false;
    std::thread thread;
};

} // namespace tombrelle
