/*
 * Puts a faint square on the menu in development builds, whose tap dispatches the event for the
 * test console.
 */
#include "menu/test_console_square.hpp"

#include "core/events/ad_events.hpp"
#include "core/log.hpp"
#include "engine/display/actor.hpp"
#include "engine/display/shapes.hpp"

namespace tombrelle {

void offerTestConsole(Actor& menu, Dispatcher& events) {
    if (!developmentBuild)
        return;
    auto& square = menu.add<Rectangle>(Size{50, 50}, Color::white().withAlpha(0.05));
    square.name = "testConsoleButton";
    square.moveTo({140, 60});
    // The handler keeps a reference to the dispatcher, which must therefore outlive the menu's
    // scope.
    menu.scope.onTap(square, [&events](const Touch&) {
        events.dispatch(eventTypeShowHeyzapConsole);
        return true;
    });
    menu.scope.after(3000, [&square] { square.removeSelf(); });
}

} // namespace tombrelle
