/*
 * Picks the level from the build settings. With logging disabled it stays silent and registers no
 * listeners; otherwise it starts with errors, and the events move it between error and debug.
 */
#include "app/log_switch.hpp"

#include "core/events/developer_events.hpp"
#include "core/log.hpp"

namespace tombrelle {

LogSwitch::LogSwitch(EventLoop& loop, const BuildSettings& settings) : scope(loop) {
    if (!settings.LOGGING_ENABLED) {
        log::setLevel(log::Level::off);
        return;
    }

    log::setLevel(log::Level::error);
    scope.listen(ENABLE_DEBUG_LOGGING, [] { log::setLevel(log::Level::debug); });
    scope.listen(DISABLE_DEBUG_LOGGING, [] { log::setLevel(log::Level::error); });
    if (developmentBuild && settings.DEBUG_LOGGING)
        loop.events.dispatch(ENABLE_DEBUG_LOGGING);
}

} // namespace tombrelle
