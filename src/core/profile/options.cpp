/*
 * Restores the profile at start-up and turns later changes of the record into few disk writes. A
 * change marks the payload stale and may start the flush timer; while that runs, the frame
 * listener rebuilds the JSON. A flush hands it to the writer and drops it, and store() also waits
 * for the result.
 */
#include "core/profile/options.hpp"

#include "core/json_codec.hpp"
#include "core/profile/keys.hpp"
#include "core/profile/profile_writer.hpp"

namespace tombrelle {

Options::Options(EventLoop& loop, const WallClock& clock, const SaveLocation& location, bool isSimulator)
    : clock(clock), writer(std::make_unique<ProfileWriter>(location, clock.now())), scope(loop) {
    // The simulator is for working on the game, and starts out quiet.
    if (isSimulator)
        record.edit(keys::sound) = record.edit(keys::music) = false;
    // Has to come before store(), which would otherwise write the initial values over the save.
    // Coming after the simulator's settings, it lets saved ones win.
    record.read(writer->restore());
    store();
    scope.listen(enterFrame, [this] {
        if (std::exchange(isFlushDueNextFrame, false))
            flush();
        else if (pendingFlush.isPending() && payloadIsStale)
            preparePayload();
        else if (!pendingFlush.isPending() && writer->hasFailed())
            pendingFlush = scope.after(retryDelay, [this] { flush(); });
    });
}

Options::~Options() {
    if (pendingFlush.isPending() || isFlushDueNextFrame || writer->hasFailed())
        flush();
}

void Options::scheduleFlush() {
    // A running timer is not started anew: changes at 0 and 20 both go out at 24, so a steady
    // stream of changes cannot put off the write.
    if (!pendingFlush.isPending())
        pendingFlush = scope.after(flushDelay, [this] { flush(); });
}

void Options::flush() {
    pendingFlush.cancel();
    isFlushDueNextFrame = false;
    if (payloadIsStale || !payload)
        preparePayload();
    writer->write(std::move(*payload), clock.now());
    // The JSON has been moved from, so the next flush has to build it again from the record.
    payload.reset();
    payloadIsStale = true;
}

void Options::preparePayload() {
    payload = std::make_unique<Json>(record.toJson());
    payloadIsStale = false;
}

bool Options::store() {
    flush();
    return awaitFlush();
}

bool Options::awaitFlush() {
    return writer->await();
}

std::string Options::toJsonText() const {
    return record.toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Options::readJsonText(std::string_view text) {
    // Parsing without exceptions turns bad text into a discarded value, which is no object, so it
    // is refused before the record is touched.
    const Json values = Json::parse(text, nullptr, false);
    require(values.is_object(), "a profile has to be a JSON object");
    record.read(values);
    noteChange();
}

} // namespace tombrelle
