// Turns the game's analytics events into those of the analytics service. The senders know nothing of that service.
#pragma once

#include "core/definitions/iap_table.hpp"
#include "engine/loop/scope.hpp"
#include "platform/analytics_client.hpp"

namespace tombrelle {

struct IapBought;

class GA {
public:
    GA(EventLoop& loop, AnalyticsClient& client, std::vector<Product> products);

    void init(const Device& device, const BuildSettings& settings);

private:
    void hearProgress();
    void hearCollecting();
    void hearRuns();
    void iapPurchase(const IapBought& purchase);

    // The id is the parts, joined by colons.
    template <typename... Parts>
    void design(const Parts&... parts);

    AnalyticsClient& client;
    std::vector<Product> products;
    Scope scope;
};

} // namespace tombrelle
