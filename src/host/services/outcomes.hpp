// Orders for how the stand-ins end their next requests. Without one, a stand-in succeeds or asks the player.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace tombrelle {

enum class VideoOutcome { complete, incomplete, failed, unavailable };
enum class InterstitialOutcome { closed, failed, unavailable };
enum class PurchaseOutcome { purchased, cancelled, failed, owned };
enum class LoginOutcome { accepted, declined };
enum class PublisherAdOutcome { closed, failed };

// An order serves one request. Only `unavailable`, which keeps requests from being made, lasts until it is replaced.
struct Outcomes {
    // Takes the names of a member and of one of its values. Throws std::invalid_argument for any others.
    void set(std::string_view service, std::string_view result);

    std::optional<VideoOutcome> video;
    std::optional<InterstitialOutcome> interstitial;
    std::optional<PurchaseOutcome> purchase;
    std::optional<LoginOutcome> login;
    std::optional<PublisherAdOutcome> publisherAd;
};

template <typename Outcome>
std::optional<Outcome> take(std::optional<Outcome>& order) {
    return std::exchange(order, std::nullopt);
}

} // namespace tombrelle
