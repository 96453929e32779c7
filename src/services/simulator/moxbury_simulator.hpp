// The publisher's bridge of the desktop simulator, whose ad is always ready and stays above the game until closed.
#pragma once

#include "engine/loop/scope.hpp"
#include "platform/publisher_bridge.hpp"
#include "services/simulator/test_pictures.hpp"

namespace tombrelle {

struct ServiceFlags;
class Toolkit;

class MoxburySimulator : public PublisherBridge {
public:
    MoxburySimulator(TestPictures pictures, const Toolkit& toolkit, ServiceFlags& flags);

    bool loadMoxburyAd() override;
    bool isMoxburyAdAvailable() override { return true; }
    bool showMoxburiAd() override;
    bool isAdTrackingEnabled() override { return true; }
    bool moxburyFacebookLike() override { return true; }

private:
    TestPictures pictures;
    const Toolkit& toolkit;
    ServiceFlags& flags;
    Handle<Actor> shown;
    Scope scope;
};

} // namespace tombrelle
