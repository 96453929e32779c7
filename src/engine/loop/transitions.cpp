/*
 * Carries numbers from where they stand to a goal over game time, or hands the eased share of the
 * way to a function. A start call fills an entry through `begin`, and nothing moves until `step`
 * calls `advance` on it. That waits out the delay, reads the start values, writes the values
 * between and leads to `finish`, which ends the entry or turns a cycle to its next motion. Tracks
 * are bare pointers, so a plain number has to stay in place while its transition lives; an object
 * is watched through its handle.
 */
#include "engine/loop/transitions.hpp"

#include "engine/display/display_object.hpp"
#include "engine/loop/game_time.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace tombrelle {

void Transition::cancel() {
    if (isRunning())
        static_cast<Transitions::Entry*>(task)->cancel();
}

Transition Transitions::start(Watch owner, double now, DisplayObject& target, Motion motion) {
    Entry& entry = entries.start(std::move(owner));
    entry.begin(now, target, std::move(motion));
    return Transition(entry);
}

Transition Transitions::startCycle(Watch owner, double now, DisplayObject& target, std::vector<Motion> motions) {
    Entry& entry = entries.start(std::move(owner));
    entry.cycle = std::move(motions);
    // Moving the motion out takes its callbacks but leaves its goals and times in the slot, so
    // `finish` has just the callbacks to put back.
    entry.begin(now, target, std::move(entry.cycle.at(0)));
    return Transition(entry);
}

Transition Transitions::start(Watch owner, double now, double& number, double goal, Timing timing) {
    Entry& entry = entries.start(std::move(owner));
    entry.begin(now, std::move(timing));
    entry.addTrack(number, goal);
    return Transition(entry);
}

Transition Transitions::start(Watch owner, double now, std::function<void(double)> apply, Timing timing) {
    Entry& entry = entries.start(std::move(owner));
    entry.begin(now, std::move(timing));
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

void Transitions::Entry::begin(double now, Timing next) {
    timing = std::move(next);
    startTime = now + timing.delay;
    started = false;
    trackCount = 0;
}

void Transitions::Entry::begin(double now, DisplayObject& object, Motion motion) {
    begin(now, {motion.time, motion.delay, motion.ease, motion.tag, std::move(motion.onStart),
                std::move(motion.onComplete), std::move(motion.onCancel)});
    target = object;
    relative = motion.relative;
    addTrack(object.x, motion.x);
    addTrack(object.y, motion.y);
    // An axis of its own wins over `scale`: with a scale of 2 and an xScale of 3, x goes to 3 and
    // y to 2.
    addTrack(object.xScale, motion.xScale ? motion.xScale : motion.scale);
    addTrack(object.yScale, motion.yScale ? motion.yScale : motion.scale);
    addTrack(object.rotation, motion.rotation);
    addTrack(object.alpha, motion.alpha);
    addTrack(object.maskY, motion.maskY);
    addTrack(object.maskScaleX, motion.maskScale);
    addTrack(object.maskScaleY, motion.maskScale);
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

    // With a time of 0 this repeats the question asked on entry, so the division is not reached. A
    // finished share is exactly 1, which makes the last write the goal itself, however late the
    // frame.
    const bool finished = hasCome(startTime + timing.time, now);
    const double share = finished ? 1 : eased(timing.ease, (now - startTime) / timing.time);
    if (!target || *target) {
        for (Track& track : std::span(tracks).first(trackCount)) {
            // A relative goal becomes a fixed one here: a value of 30 with a change of 20 runs
            // from 30 to 50.
            if (starting) {
                track.from = *track.value;
                track.to += relative ? track.from : 0;
            }
            *track.value = std::lerp(track.from, track.to, share);
        }
    }
    if (apply)
        apply(share);

    if (finished && isLive())
        finish(now);
}

void Transitions::Entry::finish(double now) {
    if (cycle.empty())
        end();
    if (timing.onComplete)
        timing.onComplete();
    // A transition without a target has ended by now, so asking `isLive` first keeps the empty
    // optional from being read.
    if (!isLive() || !*target) {
        end();
        return;
    }
    // The callbacks go back to their motion and on with the next, moved rather than copied: a cycle that turns for
    // the whole game must not allocate at each turn.
    Motion& ended = cycle.front();
    ended.onStart = std::move(timing.onStart);
    ended.onComplete = std::move(timing.onComplete);
    ended.onCancel = std::move(timing.onCancel);
    // Motions A, B, C become B, C, A. The next one counts from this frame, not from the moment the
    // last was due to end.
    std::rotate(cycle.begin(), cycle.begin() + 1, cycle.end());
    begin(now, **target, std::move(cycle.front()));
}

void Transitions::Entry::cancel() {
    // Ending comes first, so that `onCancel` finds its own handle no longer running.
    end();
    if (timing.onCancel)
        timing.onCancel();
}

} // namespace tombrelle
