// Sets the log level at start-up, and lets two events switch the debug lines on and off.
#pragma once

#include "core/build_settings.hpp"
#include "engine/loop/scope.hpp"

namespace tombrelle {

class LogSwitch {
public:
    LogSwitch(EventLoop& loop, const BuildSettings& settings);

private:
    Scope scope;
};

} // namespace tombrelle
