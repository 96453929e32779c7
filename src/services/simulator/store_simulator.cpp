#include "services/simulator/store_simulator.hpp"

#include "core/log.hpp"
#include "services/purchases/prices.hpp"

#include <fmt/core.h>

namespace tombrelle {

namespace {

constexpr int highestRandomPrice = 150;

} // namespace

StoreSimulator::StoreSimulator(EventLoop& loop, std::vector<Product> products, std::string_view currency, Random random)
    : products(std::move(products)), currency(currency), random(random), registry(loop) {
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
    for (const Product& product : products) {
        // The characters sold for money have no price of the game's own, and no row of the shop shows them.
        const std::optional<std::string_view> own = cleanPrice(currency, product.type);
        const std::string price = own ? std::string(*own) : anyPrice();
        rows.push_back({product.iosId, price, fmt::format("{} {}", currency, price)});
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
