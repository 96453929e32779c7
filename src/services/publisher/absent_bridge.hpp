// Takes the place of the publisher's bridge on a device that has none.
#pragma once

#include "platform/publisher_bridge.hpp"

namespace tombrelle {

class AbsentBridge : public PublisherBridge {
public:
    bool loadMoxburyAd() override { return false; }
    bool isMoxburyAdAvailable() override { return false; }
    bool showMoxburiAd() override { return false; }
    bool isAdTrackingEnabled() override { return false; }
    bool moxburyFacebookLike() override { return false; }
};

} // namespace tombrelle
