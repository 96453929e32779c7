// The system with nothing behind it: it hides, keeps and mixes nothing, and opens an address only when told it can.
#pragma once

#include "platform/system.hpp"

namespace tombrelle::test {

struct QuietSystem : System {
    explicit QuietSystem(bool opensAddresses = false) : opensAddresses(opensAddresses) {}

    void hideStatusBar() override {}
    void keepScreenAwake() override {}
    void setDefaultSystemUiVisibility() override {}
    bool openURL(const std::string&) override { return opensAddresses; }
    void requestExit() override {}
    bool setAmbientAudioMix() override { return false; }
    bool isOtherAudioPlaying() const override { return false; }
    std::int64_t memoryInUse() const override { return 0; }

    bool opensAddresses = false;
};

} // namespace tombrelle::test
