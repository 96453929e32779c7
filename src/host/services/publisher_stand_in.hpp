// The publisher's bridge on the desktop. Posing as a phone or a tablet it has a test ad, and otherwise none.
#pragma once

#include "core/social_pages.hpp"
#include "host/services/stand_in_context.hpp"
#include "platform/publisher_bridge.hpp"

namespace tombrelle {

class PublisherStandIn : public PublisherBridge {
public:
    static constexpr double loadTime = 1000;

    PublisherStandIn(const StandInContext& context, Dispatcher& gameEvents, System& system)
        : context(context), gameEvents(gameEvents), pages{context.device, system, context.settings},
          scope(context.overlay) {}

    bool loadMoxburyAd() override;
    bool isMoxburyAdAvailable() override;
    bool showMoxburiAd() override;
    bool isAdTrackingEnabled() override { return false; }
    bool moxburyFacebookLike() override;

private:
    bool failIfDue();

    StandInContext context;
    Dispatcher& gameEvents;
    SocialPages pages; // the like opens the publisher's page, as the game's own links do
    bool isLoaded = false;
    Scope scope;
};

} // namespace tombrelle
