// Keeps the profile: reads it from the save files at start-up and writes it back, batching the changes.
#pragma once

#include "core/profile/profile_record.hpp"
#include "engine/loop/scope.hpp"
#include "platform/wall_clock.hpp"

#include <filesystem>

namespace tombrelle {

class Disk;
class ProfileWriter;

struct SaveLocation {
    std::filesystem::path documents;
    std::string signingText;
    Disk* disk = nullptr; // the real one, unless a test brings its own
};

class Options {
public:
    static constexpr double flushDelay = 24;
    // A write that failed is tried again after this, whether or not anything changed meanwhile.
    static constexpr double retryDelay = 5000;

    // Throws an UnreadableSave, and writes nothing, rather than start anew over a save file that cannot be read now.
    Options(EventLoop& loop, const WallClock& clock, const SaveLocation& location, bool isSimulator = false);

    // Finishes the flushes that are due or under way, and tries once more what could not be written.
    ~Options();

    // Every change of the record is told here, whether it is written soon or with the next flush.
    void noteChange() { payloadIsStale = true; }

    // Changes made within a moment of each other cost one flush.
    void scheduleFlush();

    // Starts writing now. The frame does not wait for the disk.
    void flush();

    // Starts writing in the next frame: for a change made in a frame that has enough to do already.
    void flushNextFrame() { isFlushDueNextFrame = true; }

    // Writes now and waits. Answers whether the next launch will find the profile as it is.
    bool store();

    // Waits for the flushes started so far, and answers whether the last of them succeeded.
    bool awaitFlush();

    // One JSON object.
    std::string toJsonText() const;

    // Takes over the values of a JSON object. Throws std::invalid_argument for any other text.
    void readJsonText(std::string_view text);

    ProfileRecord record;

private:
    void preparePayload();

    const WallClock& clock;
    std::unique_ptr<ProfileWriter> writer;
    Timer pendingFlush;

    // What the next flush writes. It is made at the end of the frame of a change, which has work to do anyway, so
    // that the frame in which the flush comes due, often a quiet one, only hands it over.
    std::unique_ptr<nlohmann::json> payload;
    bool payloadIsStale = true;
    bool isFlushDueNextFrame = false;

    Scope scope;
};

} // namespace tombrelle
