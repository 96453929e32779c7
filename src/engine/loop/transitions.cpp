#include "engine/loop/transitions.hpp"

#include "engine/display/display_object.hpp"
#include "engine/loop/game_time.hpp"

#include <cmath>
#include <span>
#include <utility>

namespace tombrelle {

void Transition::cancel() {
    if (isRunning())
        static_cast<Transitions::Entry*>(task)->cancel();
}

Transitions::Entry& Transitions::add(Watch owner, double now, Timing timing) {
    Entry& entry = entries.start(std::move(owner));
    entry.startTime = now + timing.delay;
    entry.timing = std::move(timing);
    return entry;
}

Transition Transitions::start(Watch owner, double now, DisplayObject& target, Motion motion) {
    Entry& entry = add(std::move(owner), now,
                       {motion.time, motion.delay, motion.ease, motion.tag, std::move(motion.onStart),
                        std::move(motion.onComplete), std::move(motion.onCancel)});
    entry.target = target;
    entry.relative = motion.relative;
    entry.addTrack(target.x, motion.x);
    entry.addTrack(target.y, motion.y);
    entry.addTrack(target.xScale, motion.xScale ? motion.xScale : motion.scale);
    entry.addTrack(target.yScale, motion.yScale ? motion.yScale : motion.scale);
    entry.addTrack(target.rotation, motion.rotation);
    entry.addTrack(target.alpha, motion.alpha);
    entry.addTrack(target.maskY, motion.maskY);
    entry.addTrack(target.maskScaleX, motion.maskScale);
    entry.addTrack(target.maskScaleY, motion.maskScale);
    return Transition(entry);
}

Transition Transitions::start(Watch owner, double now, double& number, double goal, Timing timing) {
    Entry& entry = add(std::move(owner), now, std::move(timing));
    entry.addTrack(number, goal);
    return Transition(entry);
}

Transition Transitions::start(Watch owner, double now, std::function<void(double)> apply, Timing timing) {
    Entry& entry = add(std::move(owner), now, std::move(timing));
    entry.apply = std::move(apply);
    return Transition(entry);
}

void Transitions::cancel(const DisplayObject& target) {
    entries.forEach([&](Entry& entry) {
        if (entry.target && entry.target->get() == &target)
            entry.cancel();
    });
}

void Transitions::cancel(const Watch& owner, std::string_view tag) {
    entries.forEach([&](Entry& entry) {
        if (entry.owner == owner && entry.timing.tag == tag)
            entry.cancel();
    });
}

void Transitions::step(double now) {
    entries.forEach([now](Entry& entry) { entry.advance(now); });
    entries.sweep();
}

void Transitions::Entry::addTrack(double& value, std::optional<double> goal) {
    if (goal)
        tracks.at(trackCount++) = {.value = &value, .to = *goal};
}

// Every callback may cancel this very transition or remove its target, so both are asked about again after each.
void Transitions::Entry::advance(double now) {
    if (!hasCome(startTime, now))
        return;
    const bool starting = !std::exchange(started, true);
    if (starting && timing.onStart)
        timing.onStart();
    if (!isLive())
        return;

    const bool finished = hasCome(startTime + timing.time, now);
    const double share = finished ? 1 : eased(timing.ease, (now - startTime) / timing.time);
    if (!target || *target) {
        for (Track& track : std::span(tracks).first(trackCount)) {
            if (starting) {
                track.from = *track.value;
                track.to += relative ? track.from : 0;
            }
            *track.value = std::lerp(track.from, track.to, share);
        }
    }
    if (apply)
        apply(share);

    if (finished && isLive()) {
        end();
        if (timing.onComplete)
            timing.onComplete();
    }
}

void Transitions::Entry::cancel() {
    end();
    if (timing.onCancel)
        timing.onCancel();
}

} // namespace tombrelle
