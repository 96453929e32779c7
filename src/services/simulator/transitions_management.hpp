// A registry of timers and transitions that can be paused, resumed and cancelled one by one, by name or all together,
// and whose lengths are scaled by one speed factor. The store simulator times its answers with it.
#pragma once

#include "engine/display/display_object.hpp"
#include "engine/loop/scope.hpp"

#include <any>
#include <memory>

namespace tombrelle {

class TransitionsManagement;

class ManagedTimer : public std::enable_shared_from_this<ManagedTimer> {
public:
    struct Tick {
        std::string_view name;
        int count = 0; // the ticks done before this one
        ManagedTimer& object;
        const std::any& userData;
    };

    void pause();
    void resume();
    void cancel();
    double getTimeRemaining() const; // unscaled
    double getTimeElapsed() const { return duration - getTimeRemaining(); }

    double speed = 1;
    double start = 0;
    double duration = 0;
    std::function<void(const Tick&)> callback;
    int count = 1; // 0 for endless
    int counter = 0;
    bool isInfinite = false;
    std::string name;
    std::any userData;
    bool paused = false;
    double intervalStartTime = 0;
    double remainingTime = 0;
    double pausingTime = 0;
    Timer t;

private:
    friend class TransitionsManagement;
    explicit ManagedTimer(TransitionsManagement& registry) : registry(registry) {}

    void run(double firstDelay, int ticks);
    void tick();
    double now() const;

    TransitionsManagement& registry;
};

class ManagedTransition : public std::enable_shared_from_this<ManagedTransition> {
public:
    struct End {
        std::string_view name;
        DisplayObject* object = nullptr; // null once the target is gone
        const std::any& userData;
    };

    void pause();
    void resume();
    void cancel();
    void complete();

    // The unscaled time run, and the scaled time left.
    std::pair<double, double> getTimes() const;

    double originalTime = 0;
    std::string name;
    Motion params;
    Transition t;
    double start = 0;
    double speed = 1;
    double intervalStartTime = 0;
    bool paused = false;
    std::optional<double> elapsed;
    bool shouldRemove = false;

private:
    friend class TransitionsManagement;
    explicit ManagedTransition(TransitionsManagement& registry) : registry(registry) {}

    void run(double time);
    void finish(const std::any& userData);
    double now() const;

    TransitionsManagement& registry;
    Handle<DisplayObject> target;
    std::function<void(const End&)> onComplete;
    std::any userData;
};

class TransitionsManagement {
public:
    explicit TransitionsManagement(EventLoop& loop) : loop(loop), scope(loop) {}

    std::shared_ptr<ManagedTimer> newTimer(double duration, std::function<void(const ManagedTimer::Tick&)> callback,
                                           int count = 1, std::string name = {}, std::any userData = {});
    std::shared_ptr<ManagedTransition> newTransition(DisplayObject& target, Motion params,
                                                     std::function<void(const ManagedTransition::End&)> onComplete = {},
                                                     std::string name = {}, std::any userData = {});

    void pauseAllTimers();
    void resumeAllTimers();
    void cancelAllTimers();
    void pauseAllTimersWithName(std::string_view name);
    void resumeAllTimersWithName(std::string_view name);
    void cancelAllTimersWithName(std::string_view name);

    void pauseAllTransitions();
    void resumeAllTransitions();
    void cancelAllTransitions();
    void cancelAllTransitionsWithName(std::string_view name);

    // Forgets everything without stopping any of it.
    void cleanTimersAndTransitions();

    // The live entries of that name, with a line in the log when there are several.
    int listAllTimers(std::string_view name) const;
    int listAllTransitions(std::string_view name) const;

    double speed = 1;

private:
    friend class ManagedTimer;
    friend class ManagedTransition;

    // From the last to the first, so that an entry may leave the list on the way.
    template <typename Entry, typename Action>
    static void eachOf(std::vector<std::shared_ptr<Entry>>& list, std::string_view name, bool byName, Action action) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (i < list.size() && (!byName || list[i]->name == name))
                action(*list[i]);
    }

    template <typename Entry>
    static void drop(std::vector<std::shared_ptr<Entry>>& list, const Entry& entry) {
        std::erase_if(list, [&entry](const auto& kept) { return kept.get() == &entry; });
    }

    EventLoop& loop;
    std::vector<std::shared_ptr<ManagedTimer>> timers;
    std::vector<std::shared_ptr<ManagedTransition>> transitions;
    Scope scope;
};

} // namespace tombrelle
