// The ad network's client. Its news comes between two frames, and never from inside a call.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tombrelle {

enum class AdType { interstitial, incentivized };

enum class AdResponse {
    show,
    click,
    hide,
    fetch,
    fetchFailed,
    failedShow,
    incentivizedIncomplete,
    incentivizedComplete
};

struct AdEvent {
    std::string provider;
    AdType adType = AdType::interstitial;
    AdResponse response = AdResponse::fetch;
    bool isError = false;
};

// What iOS needs to know about a banner.
struct BannerIds {
    std::string unit;
    std::string placement;
};

class AdNetwork {
public:
    static constexpr const char* providerName = "heyzap";

    virtual ~AdNetwork() = default;

    virtual void start(const std::string& publisherId, std::function<void(const AdEvent&)> listener) = 0;

    virtual void fetch(AdType type) = 0;
    virtual bool isAvailable(AdType type) const = 0;
    virtual void show(AdType type) = 0;

    virtual void showBanner(const std::optional<BannerIds>& ids) = 0;
    virtual void hideBanner() = 0;
    virtual double bannerHeight() const = 0; // device pixels

    virtual void showTestConsole() = 0;
};

} // namespace tombrelle
