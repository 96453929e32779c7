/*
 * Draws figures as text on the stage and refreshes them once a second. One event shows memory,
 * object count and build name, another hides them; the frame rate is separate and stays. Timers of
 * the hideable labels live in whileShown, so hiding ends them and leaves the listeners in scope
 * alone.
 */
#include "app/debug_info.hpp"

#include "core/events/developer_events.hpp"
#include "core/log.hpp"

namespace tombrelle {
namespace {

constexpr double updateInterval = 1000;
constexpr double buildNameTime = 5000;

void update(const Handle<Text>& label, std::int64_t figure) {
    label->setText(std::to_string(figure));
    label->toFront();
}

} // namespace

DebugInfo::DebugInfo(Engine& engine, const System& system, const BuildSettings& settings)
    : engine(engine), system(system), settings(settings), whileShown(engine), scope(engine) {
    scope.listen(ENABLE_DEBUG_INFO, [this] { show(); });
    scope.listen(DISABLE_DEBUG_INFO, [this] { hide(); });
    if (developmentBuild && settings.FRAME_COUNTER)
        countFrames();
    // Sent after the listeners are in place, or nobody would hear it.
    if (developmentBuild && settings.DEBUG_INFO)
        engine.events.dispatch(ENABLE_DEBUG_INFO);
}

void DebugInfo::show() {
    // A second enabling event would otherwise leave doubled labels and timers.
    hide();
    memory = addLabel({1, 1}, "0");
    objectCount = addLabel({0, 0}, "0");
    whileShown.every(updateInterval, [this] {
        update(memory, system.memoryInUse() / 1024);
        update(objectCount, engine.stage.countDescendants());
        // The build name goes after five seconds while this timer runs on.
        if (buildName)
            buildName->toFront();
    });

    if (!settings.GIT_COMMIT_STRING.empty()) {
        buildName = addLabel({0.5, 1}, settings.GIT_COMMIT_STRING);
        whileShown.after(buildNameTime, [this] { buildName.remove(); });
    }
}

void DebugInfo::hide() {
    // The timer uses the labels, so it stops before they go.
    whileShown.clear();
    memory.remove();
    objectCount.remove();
    buildName.remove();
}

void DebugInfo::countFrames() {
    frameRate = addLabel({0, 1}, "0");
    scope.listen(enterFrame, [this] { ++frames; });
    // Reads the count and sets it back in one step: after 60 frames the label shows 60 and
    // counting restarts at 0.
    scope.every(updateInterval, [this] { update(frameRate, std::exchange(frames, 0)); });
}

Text& DebugInfo::addLabel(Point corner, std::string text) {
    const Screen& screen = engine.screen;
    Text& label = engine.stage.add<Text>(engine.fonts, TextOptions{.text = std::move(text), .fontSize = 20});
    label.setFillColor({1, 0, 0});
    label.anchorX = corner.x;
    label.anchorY = corner.y;
    // The corner is both anchor and share of the screen: {0.5, 1} puts the label's bottom centre
    // at the screen's.
    label.moveTo({screen.x + screen.width * corner.x, screen.y + screen.height * corner.y});
    return label;
}

} // namespace tombrelle
