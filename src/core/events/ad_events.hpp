// Interstitials, rewarded videos, the banner and the publisher's ad.
#pragma once

#include "core/events/menu_events.hpp"
#include "core/events/reply.hpp"

namespace tombrelle {

// Answered once, when the ad has closed or at once when there is none.
struct ShowInterstitial {
    Reply<MenuMoveIn> callback;
    bool endGame = false;

    void describe(Fields& fields) const { fields("callback", callback.event)("endGame", endGame); }
};
inline constexpr Event<ShowInterstitial> eventTypeShowInterstitial{"eventTypeShowInterstitial"};

struct VideoAnswer {
    bool failed = false; // it was not shown, or not watched to the end

    void describe(Fields& fields) const { fields("failed", failed); }
};
inline constexpr Event<VideoAnswer> eventTypeAfterAdWatch{"eventTypeAfterAdWatch"};

struct WatchVideoForReward {
    Reply<VideoAnswer> callback;

    void describe(Fields& fields) const { fields("callback", callback.event); }
};
inline constexpr Event<WatchVideoForReward> eventTypeWatchVideoForReward{"eventTypeWatchVideoForReward"};

// A rewarded video has been fetched. Whoever waits to offer one still asks whether it is available.
inline constexpr Event<> eventTypeVideoReady{"eventTypeVideoReady"};

// The day's count of watched videos.
struct VideoCounted {
    std::string_view value = "Rewarded";

    void describe(Fields& fields) const { fields("value", value); }
};
inline constexpr Event<VideoCounted> eventTypeGAReward{"eventTypeGAReward"};
inline constexpr Event<> eventTypeResetVideosWatched{"eventTypeResetVideosWatched"};

inline constexpr Event<> eventTypeShowBanner{"eventTypeShowBanner"};
inline constexpr Event<> eventTypeHideBanner{"eventTypeHideBanner"};
inline constexpr Event<> heyzapBannerLoaded{"heyzapBannerLoaded"};
inline constexpr Event<> eventTypeShowHeyzapConsole{"eventTypeShowHeyzapConsole"};
inline constexpr Event<> eventTypeDisableAds{"eventTypeDisableAds"};

inline constexpr Event<> eventTypeLoadMoxbury{"eventTypeLoadMoxbury"};
inline constexpr Event<> moxburyAdClosedEvent{"moxburyAdClosedEvent"};
inline constexpr Event<> moxburyAdFailedEvent{"moxburyAdFailedEvent"};

} // namespace tombrelle
