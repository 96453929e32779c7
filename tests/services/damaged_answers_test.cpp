// What the outside services answer, damaged in many ways: each reader takes what is fit and drops the rest, and no
// answer takes stars away, credits what was not bought, or costs the saved profile.
#include "core/events/purchase_events.hpp"
#include "core/properties/products.hpp"
#include "engine/files.hpp"
#include "services/ads/network_ads.hpp"
#include "services/cross_promo/promo_game.hpp"
#include "services/purchases/prices.hpp"
#include "services/purchases/purchases_fixture.hpp"
#include "support/mutator.hpp"
#include "support/quiet_system.hpp"
#include "support/test_toolkit.hpp"

namespace tombrelle::test {
namespace {

using namespace properties;

constexpr int damagesOfEachAnswer = 300;

TEST(DamagedAnswers, ACrossPromotionListOrCacheGivesNothingOrGamesThatAreFit) {
    const std::string answer = R"({"s": true, "g": [
        {"n": "Other Game", "a": "123456789", "i": "https://example.com/icon.png", "v": "3", "u": null, "m": false},
        {"n": "Third Game", "a": "987654321", "i": null, "v": 7, "u": "https://example.com/", "m": true}]})";
    // Made by the encoder itself, so the damage starts from a cache just as the game would write
    // it.
    const std::string cache = encodeGamesCache(decodeGamesList(answer, "own").value());
    Mutator mutator(17);
    for (int damage = 1; damage <= damagesOfEachAnswer; ++damage) {
        const std::string damagedAnswer = mutator.jsonText(answer);
        const std::string damagedCache = mutator.jsonText(cache);
        // An unreadable text gives no value, which `value_or` turns into an empty list, so the
        // checks run only for games that were accepted. Inside the loop `games` therefore has a
        // value and can be dereferenced.
        for (const auto& games : {decodeGamesList(damagedAnswer, "own"), decodeGamesCache(damagedCache)})
            for (const auto& [appId, game] : games.value_or(PromoGames{})) {
                EXPECT_EQ(appId, game.appId);
                // The name is built from the identifier and the version, so damage to either could
                // otherwise lead the icon out of its folder.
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
            // The damaged bytes may form no price at all. What is shown must then still be a piece
            // of the input, and an empty text passes as well.
            EXPECT_THAT(damaged, testing::HasSubstr(shownPrice(damaged)));
        }
}

// A store that delivers whatever it likes, in any order: the balance only ever grows by the packs delivered as bought
// or restored, and the profile can still be saved.
TEST(DamagedAnswers, StrangeTransactionsAndPricesNeverTakeStarsNorCreditTheUnknown) {
    for (const Device& device : {Device{.system = OperatingSystem::iOS, .targetStore = TargetStore::apple},
                                 Device{.system = OperatingSystem::android, .targetStore = TargetStore::google}}) {
        // A new profile, shop and store for each platform, so the balance checked at the end was
        // earned on that platform alone.
        PurchaseRoad road(device);
        ScriptedStore store;
        road.open(&store);
        Mutator mutator(23);
        // The shop asks only for types that it knows; the store may name any product.
        const std::vector<std::string> types{std::string(iapTypeHardCurrency1), std::string(iapTypeHardCurrency4),
                                             std::string(iapTypeHardCurrency5)};
        // Besides the real identifiers of the three types, the store may name one by the game's
        // own name, or send an empty or a damaged one. The list is complete before the loop, so
        // the reference picked from it there stays valid.
        std::vector<std::string> identifiers{"", "hardCurrency1", mutator.bytes(road.idOf(iapTypeHardCurrency2))};
        for (const std::string& type : types)
            identifiers.push_back(road.idOf(type));

        for (int answer = 1; answer <= damagesOfEachAnswer; ++answer) {
            // Taken anew for each step, so a change in the balance can be laid to the one action
            // that follows.
            const int before = road.stars();
            const std::string& product = mutator.random.pick(identifiers);
            // The state and the product are drawn for every step but matter only to some actions;
            // the checks below therefore ask for the action as well.
            const auto state = static_cast<TransactionState>(mutator.random.between(0, 4));
            const int action = mutator.random.between(1, 4);
            switch (action) {
            case 1: store.deliver(state, product, mutator.random.between(-1, 3)); break;
            // Asking to buy must not change the balance by itself; only a delivery in a later step
            // may.
            case 2: road.engine.engine.events.dispatch(eventTypeIapBuy, {.type = mutator.random.pick(types)}); break;
            case 3:
                store.pricesAnswer = {{.productIdentifier = product,
                                       .price = mutator.bytes("0.99"),
                                       .localizedPrice = mutator.bytes("US$ 0.99")}};
                road.engine.engine.events.dispatch(eventTypeIapGetPrices);
                // The store can answer only while it is able to load products, so the reply is
                // left out otherwise.
                if (store.canLoadProducts())
                    store.answerPrices();
                break;
            default: road.dialogs.alerts.clear(); break;
            }
            // Gives the effects of the action time to arrive before the balance is compared, or
            // they would be laid to the next step.
            road.engine.wait(100);
            // The store's own name of a pack, or the game's, which the shop's fallback list uses.
            const bool isPack = product == road.idOf(iapTypeHardCurrency1) ||
                                product == road.idOf(iapTypeHardCurrency4) || product == iapTypeHardCurrency1;
            // The fifth type is not among the packs above: its delivery must leave the balance
            // alone, like that of an unknown product or a purchase in any other state.
            const bool isDelivery = state == TransactionState::purchased || state == TransactionState::restored;
            EXPECT_GE(road.stars(), before);
            // The balance may stay the same even for a delivered pack. What is ruled out is growth
            // from a step that was not the delivery of a known pack.
            EXPECT_TRUE(road.stars() == before || (isPack && isDelivery && action == 1)) << product;
        }
        // Without this the loop would also pass if no delivery were ever credited.
        EXPECT_GT(road.stars(), properties::startingCurrency) << "some packs did arrive";
        EXPECT_TRUE(road.options.store());
    }
}

// An ad network that says whatever it likes, whenever it likes.
class RamblingAdNetwork : public AdNetwork {
public:
    // Keeps the game's listener and reports nothing by itself; the test calls it directly with
    // events of its own making.
    void start(const std::string&, std::function<void(const AdEvent&)> function) override {
        listener = std::move(function);
    }
    void fetch(AdType) override {}
    bool isAvailable(AdType) const override { return available; }
    void show(AdType) override {}
    void showBanner(const std::optional<BannerIds>&) override {}
    void hideBanner() override {}
    double bannerHeight() const override { return 100; }
    void showTestConsole() override {}

    std::function<void(const AdEvent&)> listener;
    // Switched back and forth by the test, so that requests meet the network both with and without
    // an ad to show.
    bool available = true;
};

// Takes requests and never calls back, so no answer counted below can have come from the web.
class UnansweringHttp : public Http {
public:
    void get(const std::string&, std::function<void(const HttpResult&)>) override {}
    void download(const std::string&, const std::filesystem::path&, std::function<void(bool)>) override {}
    void watchReachability(std::function<void(bool)> function) override { listener = std::move(function); }

    std::function<void(bool)> listener;
};

// Each request of the game is answered at most once, and the button that stands in for a vanished ad on Android
// answers only what is still waiting.
TEST(DamagedAnswers, AnAdNetworkThatSaysAnythingAnswersEachRequestAtMostOnce) {
    for (const OperatingSystem system : {OperatingSystem::iOS, OperatingSystem::android}) {
        // The system is given to the toolkit as well, since the button for a vanished ad belongs
        // to Android.
        TestToolkit test(engineSettings(), {.system = system});
        RamblingAdNetwork network;
        UnansweringHttp http;
        QuietSystem silentSystem;
        const BuildSettings settings = BuildSettings::ofThisBuild();
        NetworkAds ads({test.toolkit, &network, http, test.device, silentSystem, test.clock, settings, test.player});
        Random random(29);
        // One counter for each request, in the order of asking.
        std::vector<int> answers;
        // The callback holds the position of its counter, not a reference to it, because the
        // vector moves its elements as it grows. The generic parameter lets one lambda serve both
        // kinds of request, whatever they pass to it.
        const auto answered = [&answers](std::size_t request) {
            return [&answers, request](const auto&) { ++answers[request]; };
        };

        for (int step = 1; step <= damagesOfEachAnswer; ++step) {
            // Two of the six numbers lead to the default case, so the network speaks twice as
            // often as any other single action happens.
            switch (random.between(1, 6)) {
            case 1:
                // The counter is added before the event goes out, since the answer may come during
                // the dispatch itself.
                answers.push_back(0);
                test.events.dispatch(eventTypeWatchVideoForReward, {.callback = answered(answers.size() - 1)});
                break;
            case 2:
                answers.push_back(0);
                test.events.dispatch(eventTypeShowInterstitial, {.callback = answered(answers.size() - 1)});
                break;
            case 3: network.available = !network.available; break;
            case 4:
                // The button is on the stage only at times, so it is pressed only when it is
                // found.
                if (test.find("startButton"))
                    test.press("startButton");
                break;
            default:
                // The provider, response and error flag are drawn independently, so the network
                // also reports combinations that make no sense and events that no request has led
                // to.
                network.listener({.provider = random.pick(std::array{"heyzap", "", "somebody"}),
                                  .adType = static_cast<AdType>(random.between(0, 1)),
                                  .response = static_cast<AdResponse>(random.between(0, 7)),
                                  .isError = random.fraction() < 0.3});
                break;
            }
            // Pauses of up to three seconds let timers run out between some events, while others
            // follow at once.
            test.wait(random.between(0, 3000));
        }
        // A request may stay unanswered, so 0 is allowed, but a second answer is not: it could pay
        // a reward twice.
        EXPECT_THAT(answers, testing::Each(testing::Le(1)));
        // Guards against a run in which nothing is ever answered, which the check above would
        // accept.
        EXPECT_THAT(answers, testing::Contains(1)) << "some were answered";
    }
}

} // namespace
} // namespace tombrelle::test
