// The outside world as the desktop offers it: real HTTP, and a stand-in for each service that the device would have.
#pragma once

#include "host/services/ad_network_stand_in.hpp"
#include "host/services/analytics_file.hpp"
#include "host/services/curl_http.hpp"
#include "host/services/local_game_network.hpp"
#include "host/services/notifications_stand_in.hpp"
#include "host/services/publisher_stand_in.hpp"
#include "host/services/store_stand_in.hpp"
#include "platform/platform.hpp"

namespace tombrelle {

struct HostServices {
    HostServices(const StandInContext& context, EventLoop& game, System& system, const WallClock& clock);

    OutsideServices forTheGame();

    CurlHttp http;
    LocalGameNetwork gameNetwork;
    AnalyticsFile analytics;
    NotificationsStandIn notifications;
    std::optional<AdNetworkStandIn> adNetwork;
    std::optional<PublisherStandIn> publisher;
    std::optional<StoreStandIn> store;
};

} // namespace tombrelle
