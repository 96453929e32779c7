// The small things that the game asks of the operating system.
#pragma once

#include <cstdint>
#include <string>

namespace tombrelle {

class System {
public:
    virtual ~System() = default;

    virtual void hideStatusBar() = 0;
    virtual void keepScreenAwake() = 0;

    // Android's system UI visibility "default": an ad that covers the screen expects the system bars as the system
    // draws them, not hidden by the game. Other systems have no such setting.
    virtual void setDefaultSystemUiVisibility() = 0;

    // Answers whether something could open the address.
    virtual bool openURL(const std::string& address) = 0;

    // The exit event follows between two frames.
    virtual void requestExit() = 0;

    // Lets the game's sound mix with that of other apps. Answers false where that cannot be set.
    virtual bool setAmbientAudioMix() = 0;
    virtual bool isOtherAudioPlaying() const = 0;

    virtual std::int64_t memoryInUse() const = 0; // bytes
};

} // namespace tombrelle
