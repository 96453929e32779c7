// The publisher's own full-screen ad and its like action. A bridge sends `moxburyAdFailedEvent` when it has no ad to
// offer, and `moxburyAdClosedEvent` after every ad that it was asked to show.
#pragma once

namespace tombrelle {

class PublisherBridge {
public:
    virtual ~PublisherBridge() = default;

    virtual bool loadMoxburyAd() = 0;
    virtual bool isMoxburyAdAvailable() = 0;
    virtual bool showMoxburiAd() = 0;
    virtual bool isAdTrackingEnabled() = 0;
    virtual bool moxburyFacebookLike() = 0;
};

} // namespace tombrelle
