// The desktop's answers to the small things that the game asks of an operating system.
#pragma once

#include "host/desktop.hpp"
#include "host/service_log.hpp"
#include "platform/system.hpp"

namespace tombrelle {

class HostSystem : public System {
public:
    HostSystem(Desktop& desktop, const ServiceLog& log) : desktop(desktop), log(log) {}

    void hideStatusBar() override;
    void keepScreenAwake() override;
    void setDefaultSystemUiVisibility() override;
    bool openURL(const std::string& address) override;
    void requestExit() override;
    bool setAmbientAudioMix() override;
    bool isOtherAudioPlaying() const override { return false; }
    std::int64_t memoryInUse() const override;

    bool isExitRequested() const { return exitRequested; }

private:
    Desktop& desktop;
    const ServiceLog& log;
    bool exitRequested = false;
};

} // namespace tombrelle
