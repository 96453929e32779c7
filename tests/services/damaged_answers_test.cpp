// What the outside services answer, damaged in many ways: each reader takes what is fit and drops the rest, and no
// answer takes stars away, credits what was not bought, or costs the saved profile.
#include "core/events/purchase_events.hpp"
#include "core/properties/products.hpp"
#include "engine/files.hpp"
#include "services/cross_promo/promo_game.hpp"
#include "services/purchases/prices.hpp"
#include "services/purchases/purchases_fixture.hpp"
#include "support/mutator.hpp"

namespace tombrelle::test {
namespace {

using namespace properties;

constexpr int damagesOfEachAnswer = 300;

TEST(DamagedAnswers, ACrossPromotionListOrCacheGivesNothingOrGamesThatAreFit) {
    const std::string answer = R"({"s": true, "g": [
        {"n": "Other Game", "a": "123456789", "i": "https://example.com/icon.png", "v": "3", "u": null, "m": false},
        {"n": "Third Game", "a": "987654321", "i": null, "v": 7, "u": "https://example.com/", "m": true}]})";
    const std::string cache = encodeGamesCache(decodeGamesList(answer, "own").value());
    Mutator mutator(17);
    for (int damage = 1; damage <= damagesOfEachAnswer; ++damage) {
        const std::string damagedAnswer = mutator.jsonText(answer);
        const std::string damagedCache = mutator.jsonText(cache);
        for (const auto& games : {decodeGamesList(damagedAnswer, "own"), decodeGamesCache(damagedCache)})
            for (const auto& [appId, game] : games.value_or(PromoGames{})) {
                EXPECT_EQ(appId, game.appId);
                EXPECT_TRUE(isPlainFileName(game.iconFileName())) << damagedAnswer << "\n" << damagedCache;
                EXPECT_EQ(decodeGamesCache(encodeGamesCache(*games)), games) << "what is kept comes back";
            }
    }
}

TEST(DamagedAnswers, AStorePriceOfAnyShapeIsShownAsSomeOfItsOwnText) {
    Mutator mutator(19);
    for (const std::string_view price : {"US$ 4.99", "1,099,000 ₫", "12.345.678 Rp", "¥120"})
        for (int damage = 1; damage <= damagesOfEachAnswer; ++damage) {
            const std::string damaged = mutator.bytes(std::string(price));
            EXPECT_THAT(damaged, testing::HasSubstr(shownPrice(damaged)));
        }
}

// A store that delivers whatever it likes, in any order: the balance only ever grows by the packs delivered as bought
// or restored, and the profile can still be saved.
TEST(DamagedAnswers, StrangeTransactionsAndPricesNeverTakeStarsNorCreditTheUnknown) {
    for (const Device& device : {Device{.system = OperatingSystem::iOS, .targetStore = TargetStore::apple},
                                 Device{.system = OperatingSystem::android, .targetStore = TargetStore::google}}) {
        PurchaseRoad road(device);
        ScriptedStore store;
        road.open(&store);
        Mutator mutator(23);
        // The shop asks only for types that it knows; the store may name any product.
        const std::vector<std::string> types{std::string(iapTypeHardCurrency1), std::string(iapTypeHardCurrency4),
                                             std::string(iapTypeHardCurrency5)};
        std::vector<std::string> identifiers{"", "hardCurrency1", mutator.bytes(road.idOf(iapTypeHardCurrency2))};
        for (const std::string& type : types)
            identifiers.push_back(road.idOf(type));

        for (int answer = 1; answer <= damagesOfEachAnswer; ++answer) {
            const int before = road.stars();
            const std::string& product = mutator.random.pick(identifiers);
            const auto state = static_cast<TransactionState>(mutator.random.between(0, 4));
            const int action = mutator.random.between(1, 4);
            switch (action) {
            case 1: store.deliver(state, product, mutator.random.between(-1, 3)); break;
            case 2: road.engine.engine.events.dispatch(eventTypeIapBuy, {.type = mutator.random.pick(types)}); break;
            case 3:
                store.pricesAnswer = {{.productIdentifier = product,
                                       .price = mutator.bytes("0.99"),
                                       .localizedPrice = mutator.bytes("US$ 0.99")}};
                road.engine.engine.events.dispatch(eventTypeIapGetPrices);
                if (store.canLoadProducts())
                    store.answerPrices();
                break;
            default: road.dialogs.alerts.clear(); break;
            }
            road.engine.wait(100);
            // The store's own name of a pack, or the game's, which the shop's fallback list uses.
            const bool isPack = product == road.idOf(iapTypeHardCurrency1) ||
                                product == road.idOf(iapTypeHardCurrency4) || product == iapTypeHardCurrency1;
            const bool isDelivery = state == TransactionState::purchased || state == TransactionState::restored;
            EXPECT_GE(road.stars(), before);
            EXPECT_TRUE(road.stars() == before || (isPack && isDelivery && action == 1)) << product;
        }
        EXPECT_GT(road.stars(), properties::startingCurrency) << "some packs did arrive";
        EXPECT_TRUE(road.options.store());
    }
}

} // namespace
} // namespace tombrelle::test
