// An ad network that needs no network: its test ads come from the resources.
#pragma once

#include "host/services/stand_in_context.hpp"
#include "platform/ad_network.hpp"

namespace tombrelle {

// Keeps a separate stock for interstitials and for videos, each with its own timer, so fetching
// one type does not disturb the other. Requests change a stock or open a dialog, and their results
// reach the listener later as events.
class AdNetworkStandIn : public AdNetwork {
public:
    // Also the pause between retries while a type is sold out.
    static constexpr double fetchTime = 500;
    static constexpr double videoLength = 3000;

    explicit AdNetworkStandIn(const StandInContext& context) : context(context), scope(context.overlay) {}

    void start(const std::string& publisherId, std::function<void(const AdEvent&)> listener) override;
    void fetch(AdType type) override;
    bool isAvailable(AdType type) const override;
    void show(AdType type) override;

    void showBanner(const std::optional<BannerIds>& ids) override;
    void hideBanner() override;
    double bannerHeight() const override;
    void showTestConsole() override;

    bool showsBanner() const { return static_cast<bool>(banner); }

private:
    struct Stock {
        bool fetched = false;
        // Shared by the fetch and its retries, so that one cancel stops either.
        Timer fetching;
    };

    Stock& stockOf(AdType type) { return type == AdType::interstitial ? interstitials : videos; }
    bool isSoldOut(AdType type) const;
    void finishFetch(AdType type, bool isRetry);

    void showInterstitial();
    void showVideo();
    void tell(AdType type, AdResponse response);

    StandInContext context;
    std::function<void(const AdEvent&)> listener;
    Stock interstitials;
    Stock videos;
    Handle<DisplayObject> banner;
    // Declared last and so destroyed first, while the listener and stocks that its callbacks use
    // still exist.
    Scope scope;
};

} // namespace tombrelle
