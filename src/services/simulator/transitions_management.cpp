/*
 * Wraps the engine's timers and transitions in shared objects that remember enough to stop and
 * start again. The registry creates an entry, lists it and runs it through its own scope; the
 * entry takes itself off the list when it ends or is cancelled. Lengths are stored unscaled and
 * multiplied by speed only when handed to the engine, so clock differences are divided by speed on
 * the way back. The engine's callbacks hold a shared pointer to the entry, which is why it must be
 * owned by one before it runs.
 */
#include "services/simulator/transitions_management.hpp"

#include "core/log.hpp"

namespace tombrelle {

std::shared_ptr<ManagedTimer> TransitionsManagement::newTimer(double duration,
                                                              std::function<void(const ManagedTimer::Tick&)> callback,
                                                              int count, std::string name, std::any userData) {
    // The constructor is private and open to this class as a friend, so std::make_shared could not
    // call it.
    std::shared_ptr<ManagedTimer> timer(new ManagedTimer(*this));
    // The speed is copied, so a later change of the registry's factor touches only entries made
    // after it.
    timer->speed = speed;
    timer->start = timer->intervalStartTime = loop.now();
    timer->duration = timer->remainingTime = duration;
    timer->callback = std::move(callback);
    timer->count = count;
    timer->isInfinite = count == 0;
    timer->name = std::move(name);
    timer->userData = std::move(userData);
    timers.push_back(timer);
    timer->run(duration * timer->speed, count);
    return timer;
}

double ManagedTimer::now() const {
    return registry.loop.now();
}

// The engine's timer keeps the managed one alive, so that it ticks on after the registry has forgotten it.
void ManagedTimer::run(double firstDelay, int ticks) {
    t.cancel();
    const double interval = duration * speed;
    // A full first delay needs just one repeating timer. After a pause the rest of the interval
    // comes first: with a duration of 1000 paused at 400, one tick comes after 600 and the others
    // follow every 1000.
    if (firstDelay == interval) {
        t = registry.scope.every(
            interval, [self = shared_from_this()] { self->tick(); }, ticks);
        return;
    }
    t = registry.scope.after(firstDelay, [self = shared_from_this(), ticks, interval] {
        self->tick();
        const int left = self->isInfinite ? Timers::endless : ticks - 1;
        // The tick may have cancelled the timer, which empties the callback, or may have been the
        // last one. Repeating would then bring it back to life.
        if (!self->callback || (!self->isInfinite && left <= 0))
            return;
        self->t = self->registry.scope.every(
            interval, [self] { self->tick(); }, left);
    });
}

void ManagedTimer::tick() {
    // A timer cancelled while paused can still be resumed; it runs until its next tick and ends
    // here.
    if (!callback) {
        cancel();
        return;
    }
    // The callback may cancel this timer and so release the references of the registry and the
    // engine; this one keeps the object alive until the method returns.
    const std::shared_ptr<ManagedTimer> keep = shared_from_this();
    callback({.name = name, .count = counter, .object = *this, .userData = userData});
    ++counter;
    // The counter goes up after the callback, so with a count of 3 the callback sees 0, 1 and 2,
    // and the timer ends as the counter reaches 3.
    if (!isInfinite && counter >= count) {
        cancel();
        return;
    }
    intervalStartTime = now();
    remainingTime = duration;
}

void ManagedTimer::pause() {
    t.cancel();
    // A second pause must not subtract the same stretch of time again.
    if (paused)
        return;
    paused = true;
    pausingTime = now();
    // With speed 2 and a duration of 3000, a pause 2000 after the start leaves 3000 - 2000 / 2 =
    // 2000, which resume stretches to 4000 again.
    remainingTime = std::max(0.0, remainingTime - (now() - intervalStartTime) / speed);
}

void ManagedTimer::resume() {
    if (!paused)
        return;
    paused = false;
    intervalStartTime = now();
    if (!isInfinite && counter >= count) {
        cancel();
        return;
    }
    run(remainingTime * speed, isInfinite ? Timers::endless : count - counter);
}

double ManagedTimer::getTimeRemaining() const {
    return paused ? remainingTime : remainingTime - (now() - intervalStartTime) / speed;
}

void ManagedTimer::cancel() {
    t.cancel();
    callback = nullptr;
    // This comes last, as leaving the list may release the last reference to the timer.
    TransitionsManagement::drop(registry.timers, *this);
}

std::shared_ptr<ManagedTransition>
TransitionsManagement::newTransition(DisplayObject& target, Motion params,
                                     std::function<void(const ManagedTransition::End&)> onComplete, std::string name,
                                     std::any userData) {
    std::shared_ptr<ManagedTransition> transition(new ManagedTransition(*this));
    transition->originalTime = params.time;
    transition->name = std::move(name);
    // A completion handler inside the motion is discarded; run puts its own into each copy, and
    // the caller is told through the separate onComplete.
    params.onComplete = nullptr;
    transition->params = std::move(params);
    transition->target = target;
    transition->onComplete = std::move(onComplete);
    transition->userData = std::move(userData);
    transition->speed = speed;
    transition->start = transition->intervalStartTime = loop.now();
    transitions.push_back(transition);
    transition->run(transition->originalTime * transition->speed);
    return transition;
}

double ManagedTransition::now() const {
    return registry.loop.now();
}

void ManagedTransition::run(double time) {
    if (!target)
        return;
    Motion motion = params;
    motion.time = time;
    motion.onComplete = [self = shared_from_this()] { self->finish(self->userData); };
    t = registry.scope.transition(*target, std::move(motion));
}

void ManagedTransition::finish(const std::any& data) {
    // Keeps the object alive through the callback and the cancel after it, both of which may drop
    // other references.
    const std::shared_ptr<ManagedTransition> keep = shared_from_this();
    if (onComplete)
        onComplete({.name = name, .object = target ? &*target : nullptr, .userData = data});
    cancel();
}

void ManagedTransition::pause() {
    if (paused)
        return;
    // With no engine transition running there is nothing to hold, so the entry is dropped without
    // calling onComplete.
    if (shouldRemove || !t.isRunning()) {
        cancel();
        return;
    }
    paused = true;
    elapsed = (now() - start) / speed;
    t.cancel();
}

void ManagedTransition::resume() {
    if (!paused || !elapsed || shouldRemove)
        return;
    paused = false;
    // The start is moved back by the time already run, so that later pauses measure the whole run.
    // With a time of 1000 at speed 2, paused after 500, elapsed is 250, the start lies 500 back
    // and 1500 are left.
    start = now() - *elapsed * speed;
    const double left = (originalTime - *elapsed) * speed;
    elapsed.reset();
    intervalStartTime = now();
    run(left);
}

void ManagedTransition::cancel() {
    t.cancel();
    shouldRemove = true;
    TransitionsManagement::drop(registry.transitions, *this);
}

void ManagedTransition::complete() {
    // The callback gets an empty value here, whereas a transition that runs to its end passes the
    // stored userData.
    finish(std::any{});
}

std::pair<double, double> ManagedTransition::getTimes() const {
    const double run = paused && elapsed ? *elapsed : (now() - start) / speed;
    return {run, (originalTime - run) * speed};
}

void TransitionsManagement::pauseAllTimers() {
    // The empty name is ignored because byName is false, so named and unnamed entries are both
    // reached.
    eachOf(timers, {}, false, [](ManagedTimer& timer) { timer.pause(); });
}

void TransitionsManagement::resumeAllTimers() {
    eachOf(timers, {}, false, [](ManagedTimer& timer) { timer.resume(); });
}

void TransitionsManagement::cancelAllTimers() {
    eachOf(timers, {}, false, [](ManagedTimer& timer) { timer.cancel(); });
}

void TransitionsManagement::pauseAllTimersWithName(std::string_view name) {
    eachOf(timers, name, true, [](ManagedTimer& timer) { timer.pause(); });
}

void TransitionsManagement::resumeAllTimersWithName(std::string_view name) {
    eachOf(timers, name, true, [](ManagedTimer& timer) { timer.resume(); });
}

void TransitionsManagement::cancelAllTimersWithName(std::string_view name) {
    eachOf(timers, name, true, [](ManagedTimer& timer) { timer.cancel(); });
}

void TransitionsManagement::pauseAllTransitions() {
    // The list may shrink here, as pausing a transition that is no longer running removes it.
    eachOf(transitions, {}, false, [](ManagedTransition& transition) { transition.pause(); });
}

void TransitionsManagement::resumeAllTransitions() {
    eachOf(transitions, {}, false, [](ManagedTransition& transition) { transition.resume(); });
}

void TransitionsManagement::cancelAllTransitions() {
    eachOf(transitions, {}, false, [](ManagedTransition& transition) { transition.cancel(); });
}

void TransitionsManagement::cancelAllTransitionsWithName(std::string_view name) {
    eachOf(transitions, name, true, [](ManagedTransition& transition) { transition.cancel(); });
}

void TransitionsManagement::cleanTimersAndTransitions() {
    // Running timers go on, held by the engine's callbacks. A paused one has no such holder and
    // lasts only if a caller keeps its pointer.
    timers.clear();
    transitions.clear();
}

int TransitionsManagement::listAllTimers(std::string_view name) const {
    // Paused timers count too, since pausing leaves them on the list.
    const auto found =
        std::ranges::count(timers, name, [](const auto& timer) { return std::string_view(timer->name); });
    if (found > 1)
        log::info("tabela {} posiada wiecej niz 1 timer ataku", name);
    return static_cast<int>(found);
}

int TransitionsManagement::listAllTransitions(std::string_view name) const {
    const auto found = std::ranges::count(transitions, name,
                                          [](const auto& transition) { return std::string_view(transition->name); });
    if (found > 1)
        log::info("tabela {} posiada wiecej niz 1 transition", name);
    return static_cast<int>(found);
}

} // namespace tombrelle
