#include "services/simulator/store_simulator.hpp"

#include "core/log.hpp"

namespace tombrelle {

namespace {

constexpr std::size_t fixedRows = 5;

struct FixedPrice {
    const char* price;
    const char* localizedPrice;
};

constexpr std::array<FixedPrice, fixedRows> fixedPrices{{{"13", "Mx$13.00"},
                                                         {"65.99", "Mx$65.99"},
                                                         {"129.99", "Mx$129.99"},
                                                         {"259.99", "Mx$259.99"},
                                                         {"649.99", "Mx$649.99"}}};

constexpr int highestRandomPrice = 150;

} // namespace

StoreSimulator::StoreSimulator(EventLoop& loop, std::vector<Product> products, Random random)
    : products(std::move(products)), random(random), registry(loop) {
    log::info("USING STORE SIMULATOR FOR APPLE!");
}

void StoreSimulator::init(Listener listener) {
    purchaseHandler = std::move(listener);
}

// The ids asked for are not looked at: the answer is the whole table.
void StoreSimulator::loadProducts(const std::vector<std::string>&,
                                  std::function<void(const std::vector<StoreProduct>&)> onAnswer) {
    if (!consistent(static_cast<bool>(onAnswer), "callback function required"))
        return;
    std::vector<StoreProduct> rows;
    const auto anyPrice = [this] { return std::to_string(random.between(1, highestRandomPrice)); };
    for (std::size_t i = 0; i < products.size(); ++i) {
        if (i < fixedRows) {
            rows.push_back({products[i].iosId, fixedPrices.at(i).price, fixedPrices.at(i).localizedPrice});
        } else {
            rows.push_back({products[i].iosId, anyPrice(), "Mx$" + anyPrice()});
        }
    }
    registry.newTimer(responseTime,
                      [onAnswer = std::move(onAnswer), rows = std::move(rows)](const auto&) { onAnswer(rows); });
}

void StoreSimulator::purchase(const std::string& identifier) {
    if (!consistent(static_cast<bool>(purchaseHandler), "Simulator not initiated"))
        return;
    const TransactionState state = success ? TransactionState::purchased : TransactionState::failed;
    registry.newTimer(responseTime, [this, identifier, state](const auto&) {
        if (purchaseHandler)
            purchaseHandler({.state = state, .productIdentifier = identifier});
    });
}

void StoreSimulator::finishTransaction(const StoreTransaction&) {
    log::info("transaction finished");
}

// The settings refuse a restore in the simulator, and nothing is consumed at Apple's.
void StoreSimulator::consumePurchase(const std::string&) {}

void StoreSimulator::restore() {}

} // namespace tombrelle
