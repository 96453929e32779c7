/*
 * Moves one object through a tween's tables. `apply` stores a tween under a name and `playTween`
 * registers it with the engine, which calls `stepTweenObject` until that reports the end, and then
 * `finishTween`. `stop` is the common reset: it renews `playing`, which voids the engine's entry
 * and the watch of a step under way.
 */
#include "presentation/tweens/tweener.hpp"

#include <cmath>
#include <utility>

namespace tombrelle {
namespace {

// A vertical move of this length is a flight off the screen, which need not end on the spot.
constexpr double flightDistance = 2000;

} // namespace

void Tweener::apply(const FrameTween& tween, std::string_view name) {
    if (const auto known = std::ranges::find(anims, name, &Anim::name); known != anims.end())
        known->tween = tween;
    else
        anims.push_back({name, tween});
    stop();
    isApplied = true;
    tweenSpeed = 1;
}

void Tweener::playTween(std::string_view name, TweenOptions newOptions) {
    const auto anim = std::ranges::find(anims, name, &Anim::name);
    if (!isApplied || anim == anims.end())
        return;
    stop();
    current = anim->tween;
    options = std::move(newOptions);
    // The watch must be taken after `stop`, which would otherwise void it at once.
    engine.registered.push_back({playing.watch(), this});
}

void Tweener::play(const FrameTween& tween, TweenOptions newOptions) {
    apply(tween, {});
    playTween({}, std::move(newOptions));
}

void Tweener::finishTween(TweenEnd end) {
    // The options are taken out before `stop` clears them. No member is used once the callbacks
    // start, so a callback may play again or destroy the tweener.
    const TweenOptions ended = std::exchange(options, {});
    stop();
    isApplied = false;
    if (end == TweenEnd::cancelled) {
        callIfSet(ended.onCancel);
    } else if (end == TweenEnd::completed) {
        // Still set only when the tween is finished before its first step.
        callIfSet(ended.onStart);
        callIfSet(ended.onComplete);
    }
}

void Tweener::stop() {
    playing.renew();
    current.reset();
    options = {};
    tweenCount = 1;
    tweenCheck.reset();
}

bool Tweener::stepTweenObject() {
    if (tweenSpeed == 0)
        return false;
    if (!tweenCheck) {
        tweenCheck = {object->position(), object->rotation};
        lastTween = 0;
    }

    // A callback may finish this tween, start another or remove the object.
    const Watch sameTween = playing.watch();
    // The local watch is tested first, because the member `object` is gone if a callback destroyed
    // the tweener.
    const auto wasInterrupted = [&] { return !sameTween || !object; };

    if (const int frame = static_cast<int>(tweenCount); frame > lastTween) {
        callIfSet(std::exchange(options.onStart, {}));
        if (wasInterrupted())
            return false;
        // Skipped frames are made up for, since their changes must add up: at speed 2 the steps
        // play frame 1, then 2 and 3, then 4 and 5. At speed 0.5 every other step plays none.
        while (lastTween < frame)
            applyFrame(++lastTween);
        callIfSet(options.listener, TweenPhase::next, frame);
        if (wasInterrupted())
            return false;
    }

    tweenCount += tweenSpeed;
    if (tweenCount <= current->totFrames())
        return false;

    // The frames may fall short of the goal: at speed 2 a tween of 4 frames ends after frame 3.
    // Scales and alpha are left as the last frame set them.
    snapToGoal();
    tellLater(options.repeats ? TweenPhase::loop : TweenPhase::ended);
    tweenCount = 1;
    tweenCheck.reset();
    return !options.repeats;
}

void Tweener::applyFrame(int frame) {
    const auto change = [frame](double& value, const TweenTrack& track) {
        if (frame <= track.length())
            value += track.at(frame);
    };
    const auto set = [frame](double& value, const TweenTrack& track) {
        if (frame <= track.length())
            value = track.at(frame);
    };
    const FrameTween::Tracks& tracks = current->values();
    DisplayObject& target = *object;
    change(target.x, tracks.x);
    change(target.y, tracks.y);
    change(target.rotation, tracks.rotation);
    set(target.xScale, tracks.xScale);
    set(target.yScale, tracks.yScale);
    set(target.alpha, tracks.alpha);
}

void Tweener::snapToGoal() {
    const FrameTween::Tracks& tracks = current->values();
    if (tracks.x.isAnimated)
        object->x = tweenCheck->position.x + tracks.x.finishCheck;
    if (tracks.y.isAnimated && std::abs(tracks.y.finishCheck) != flightDistance)
        object->y = tweenCheck->position.y + tracks.y.finishCheck;
    if (tracks.rotation.isAnimated)
        object->rotation = tweenCheck->rotation + tracks.rotation.finishCheck;
}

void Tweener::tellLater(TweenPhase phase) {
    if (!options.listener)
        return;
    // The listener is copied because `finishTween` clears the options before the delay is over.
    // `lifetime` is watched rather than `playing`, so the news still arrives after the tween has
    // ended.
    engine.scope.after(
        1, [alive = lifetime.watch(), target = object, listener = options.listener, phase, frame = lastTween] {
            if (alive && target)
                listener(phase, frame);
        });
}

} // namespace tombrelle
