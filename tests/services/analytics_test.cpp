/*
 * Sends granted purchases through an event loop to the analytics object and records what reaches
 * its client. The client stands at the far end, so the test covers the choice of what to report,
 * the product's identifier in the event and the conversion of the price text to cents.
 */
#include "core/events/purchase_events.hpp"
#include "core/properties/products.hpp"
#include "services/analytics/ga.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

struct RecordingClient : AnalyticsClient {
    struct Business {
        std::string id;
        std::int64_t cents;
        std::string currency;
        // Lets the matcher compare whole records, so a wrong identifier, amount or currency each
        // fails the test.
        bool operator==(const Business&) const = default;
    };

    void start(const AnalyticsSwitches&, const AnalyticsAccount&) override {}
    void addDesignEvent(const std::string& eventId, std::optional<double>) override { designs.push_back(eventId); }
    void addBusinessEvent(const std::string& eventId, std::int64_t cents, const std::string& currency) override {
        business.push_back({eventId, cents, currency});
    }

    std::vector<std::string> designs;
    std::vector<Business> business;
};

// A pack that a store brings back was never paid out, or the ledger would have closed it: its grant is its only one.
TEST(Analytics, APurchaseIsReportedInWholeCentsAndARestoredDoubleValueNotAtAll) {
    EventLoop loop;
    RecordingClient client;
    const std::vector<Product> products{{std::string(properties::iapTypeHardCurrency1), "gold1", "", ""},
                                        {std::string(properties::iapTypeHardCurrency4), "gold4", "", ""},
                                        {std::string(properties::iapTypeHardCurrency5), "double", "", ""}};
    // Listens on the loop from here on, so it has to exist before the first grant is sent.
    GA analytics(loop, client, products);
    const auto granted = [&loop](std::string_view type, std::string price, bool restored = false) {
        loop.events.dispatch(
            eventTypeIapGranted,
            {.type = std::string(type), .currency = "EUR", .price = std::move(price), .restored = restored});
    };
    granted(properties::iapTypeHardCurrency1, "0.99");
    granted(properties::iapTypeHardCurrency4, "19.99");
    granted(properties::iapTypeHardCurrency5, "2.99", true);
    granted(properties::iapTypeHardCurrency4, "19.99", true);
    // The list must match in full and in order, so the restored double value shows by its absence
    // between two entries. "19.99" has to give 1999: as a floating-point number, 19.99 times 100
    // falls just short of that, and cutting off the fraction would give 1998.
    EXPECT_THAT(client.business, testing::ElementsAre(RecordingClient::Business{"iap:gold1", 99, "EUR"},
                                                      RecordingClient::Business{"iap:gold4", 1999, "EUR"},
                                                      RecordingClient::Business{"iap:gold4", 1999, "EUR"}));
}

} // namespace
} // namespace tombrelle::test
