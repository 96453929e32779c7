#include "host/services/outcomes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tombrelle {

namespace {

// The names are in the order of the enumerators.
template <typename Outcome>
void choose(std::optional<Outcome>& order, std::string_view result, std::initializer_list<std::string_view> names) {
    const auto* const found = std::ranges::find(names, result);
    if (found == names.end())
        throw std::invalid_argument(fmt::format("the result is one of {}", fmt::join(names, ", ")));
    // The position is the enumerator's value: "failed" is at index 2 for a video, which is
    // VideoOutcome::failed. A list and its enum must therefore change together.
    order = static_cast<Outcome>(found - names.begin());
}

} // namespace

// Names must match exactly. A new order replaces one not yet taken, and a call that throws leaves
// the orders as they were.
void Outcomes::set(std::string_view service, std::string_view result) {
    if (service == "video")
        choose(video, result, {"complete", "incomplete", "failed", "unavailable"});
    else if (service == "interstitial")
        choose(interstitial, result, {"closed", "failed", "unavailable"});
    else if (service == "purchase")
        choose(purchase, result, {"purchased", "cancelled", "failed", "owned"});
    else if (service == "login")
        choose(login, result, {"accepted", "declined"});
    else if (service == "publisherAd")
        choose(publisherAd, result, {"closed", "failed"});
    else
        throw std::invalid_argument("the service is one of video, interstitial, purchase, login, publisherAd");
}

} // namespace tombrelle
