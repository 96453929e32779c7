// Moves display objects and plain numbers over time. Transitions are started through a Scope.
#pragma once

#include "engine/display/handle.hpp"
#include "engine/loop/callback.hpp"
#include "engine/loop/ease.hpp"
#include "engine/loop/task_list.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tombrelle {

class DisplayObject;

inline constexpr double defaultTransitionTime = 500;

struct Timing {
    double time = defaultTransitionTime;
    double delay = 0;
    Ease ease = Ease::linear;
    std::string_view tag; // a literal
    Callback onStart;     // when the delay ends
    Callback onComplete;
    Callback onCancel; // when cancelled by handle, object or tag, but not when the scope goes
};

// Where an object is to go, and how. Start values are read when the delay ends.
struct Motion {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; // both axes
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> maskY;
    std::optional<double> maskScale; // both axes
    bool relative = false;           // the values above are changes, not goals

    double time = defaultTransitionTime;
    double delay = 0;
    Ease ease = Ease::linear;
    std::string_view tag;
    Callback onStart;
    Callback onComplete;
    Callback onCancel;
};

// Refers to a started transition. An empty or stale one is harmless, and dropping it does not cancel anything.
class Transition {
public:
    Transition() = default;

    // True during its delay too, and no longer inside its own `onComplete`.
    bool isRunning() const { return task && task->serial == serial && task->isLive(); }

    // Leaves the values where they stand.
    void cancel();

private:
    friend class Transitions;
    explicit Transition(Task& task) : task(&task), serial(task.serial) {}

    Task* task = nullptr;
    std::uint64_t serial = 0;
};

class Transitions {
public:
    Transition start(Watch owner, double now, DisplayObject& target, Motion motion);
    Transition startCycle(Watch owner, double now, DisplayObject& target, std::vector<Motion> motions);
    Transition start(Watch owner, double now, double& number, double goal, Timing timing);
    Transition start(Watch owner, double now, std::function<void(double)> apply, Timing timing);

    void cancel(const DisplayObject& target);
    void cancel(const Watch& owner, std::string_view tag);

    void step(double now);

    int count() const { return entries.liveCount(); }

private:
    friend class Transition;

    struct Track {
        double* value = nullptr;
        double from = 0;
        double to = 0;
    };

    struct Entry : Task {
        Timing timing;
        double startTime = 0;
        bool started = false;
        bool relative = false;
        std::optional<Handle<DisplayObject>> target;
        std::array<Track, 9> tracks{};
        int trackCount = 0;
        std::function<void(double)> apply;
        std::vector<Motion> cycle; // the present motion first

        void begin(double now, Timing next);
        void begin(double now, DisplayObject& object, Motion motion);
        void finish(double now);
        void addTrack(double& value, std::optional<double> goal);
        void advance(double now);
        void cancel();
    };

    TaskList<Entry> entries{256};
};

} // namespace tombrelle
