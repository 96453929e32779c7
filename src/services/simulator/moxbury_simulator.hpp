// The publisher's bridge of the desktop simulator, whose ad is always ready.
#pragma once

#include "platform/publisher_bridge.hpp"
#include "services/simulator/test_pictures.hpp"

namespace tombrelle {

struct ServiceFlags;

class MoxburySimulator : public PublisherBridge {
public:
    MoxburySimulator(TestPictures pictures, ServiceFlags& flags) : pictures(std::move(pictures)), flags(flags) {}

    bool loadMoxburyAd() override;
    bool isMoxburyAdAvailable() override { return true; }
    bool showMoxburiAd() override;
    bool isAdTrackingEnabled() override { return true; }
    bool moxburyFacebookLike() override { return true; }

private:
    TestPictures pictures;
    ServiceFlags& flags;
};

} // namespace tombrelle
