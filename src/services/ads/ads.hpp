// The game's only gate to ads. Whatever stands behind it serves the requests of ad_events.hpp and answers each once.
#pragma once

namespace tombrelle {

class Ads {
public:
    virtual ~Ads() = default;

    virtual bool isInterstitialAvailable() const = 0;

    // Offer a rewarded video only while this holds. When it comes to hold, `eventTypeVideoReady` is sent.
    virtual bool isIncentivizedAvailable() const = 0;
};

} // namespace tombrelle
