/*
 * Tests the timers and transitions that the game can pause, slow down and cancel together, and the
 * simulated store that answers after a delay. Both run on a test engine whose time moves on with
 * wait, so a test starts something, waits, and compares the times or values noted by the
 * callbacks. The tolerances leave room for a tick that falls on the next step of the loop.
 */
#include "core/definitions/characters.hpp"
#include "core/definitions/iap_table.hpp"
#include "engine/display/shapes.hpp"
#include "services/purchases/prices.hpp"
#include "services/simulator/store_simulator.hpp"
#include "support/folders.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;

class Registry : public testing::Test {
protected:
    // Notes the loop's time at each tick. A count of 0 runs until cancelled, and the shared name
    // lets a test ask the registry how many timers are left.
    std::shared_ptr<ManagedTimer> timer(double duration, int count = 1) {
        return registry.newTimer(
            duration, [this](const ManagedTimer::Tick&) { ticks.push_back(loop.now()); }, count, "attack");
    }

    TestEngine test;
    EventLoop& loop = test.engine;
    TransitionsManagement registry{loop};
    std::vector<double> ticks;
};

TEST_F(Registry, ATimerTicksItsCountOrUntilCancelled) {
    timer(100);
    const auto endless = timer(300, 0);
    test.wait(1000);
    // In 1000 ms the single timer ticks once and the endless one at about 300, 600 and 900.
    EXPECT_EQ(ticks.size(), 1U + 3U);
    endless->cancel();
    test.wait(1000);
    EXPECT_EQ(ticks.size(), 4U);
    EXPECT_EQ(registry.listAllTimers("attack"), 0);
}

TEST_F(Registry, APausedTimerGoesOnWithWhatWasLeftAndThenAFullInterval) {
    const auto repeating = timer(1000, 3);
    test.wait(400);
    repeating->pause();
    const double remaining = repeating->getTimeRemaining();
    test.wait(500);
    // Were the time left worked out again here, the 500 ms of the pause would be taken from it.
    repeating->pause();
    EXPECT_EQ(repeating->getTimeRemaining(), remaining) << "a second pause keeps the first one's time";
    EXPECT_NEAR(remaining, 600, 20);

    const double resumedAt = loop.now();
    repeating->resume();
    // After 400 of 1000 ms, 600 remain. The ticks come about 600, 1600 and 2600 ms after the
    // resume, so 3000 covers the three.
    test.wait(3000);
    ASSERT_EQ(ticks.size(), 3U);
    EXPECT_NEAR(ticks[0] - resumedAt, 600, 20);
    EXPECT_NEAR(ticks[1] - ticks[0], 1000, 20);
    EXPECT_NEAR(ticks[2] - ticks[1], 1000, 20);
}

TEST_F(Registry, TheSpeedFactorStretchesTime) {
    // At speed 2 a timer of 1000 takes 2000 ms of the loop's time. After 500 ms it has used 250 of
    // its own, so 750 remain, and these take 1500 ms more.
    registry.speed = 2;
    const auto slow = timer(1000);
    test.wait(500);
    slow->pause();
    EXPECT_NEAR(slow->getTimeRemaining(), 750, 20);
    slow->resume();
    test.wait(2000);
    ASSERT_EQ(ticks.size(), 1U);
    EXPECT_NEAR(ticks[0], 2000, 40);
}

TEST_F(Registry, AForgottenTimerStillTicksButIsOutOfReach) {
    timer(500);
    // Cleaning drops the registry's hold on the timer without stopping it, so the cancelAllTimers
    // after it has nothing to cancel.
    registry.cleanTimersAndTransitions();
    registry.cancelAllTimers();
    test.wait(600);
    EXPECT_EQ(ticks.size(), 1U);
}

TEST_F(Registry, AnEndedTransitionIsNotStartedAgain) {
    auto& box = test.engine.stage.add<Rectangle>(Size{10, 10}, Color{});
    int ends = 0;
    const auto move = registry.newTransition(box, {.x = 100, .time = 200}, [&](const auto&) { ++ends; });
    test.wait(100);
    move->pause();
    const double halfway = box.x;
    test.wait(300);
    EXPECT_EQ(box.x, halfway);
    move->resume();
    // Half of the 200 ms was left at the pause, so 150 ms are enough to reach the end.
    test.wait(150);
    EXPECT_EQ(box.x, 100);
    EXPECT_EQ(ends, 1);

    move->pause();
    move->resume();
    // Moved away from the target by hand: a transition that started again would pull x back
    // towards 100 and count a second end.
    box.x = 0;
    test.wait(300);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(ends, 1);
}

TEST(StoreSimulator, AnswersPurchasesInTheirOrderAndPricesWholeInTheDevicesCurrencyAfterItsDelay) {
    TestEngine test;
    const std::vector<Product> products = iapTable(BuildSettings::ofThisBuild(), Characters::load(resourceFolder()));
    StoreSimulator store(test.engine, products, properties::currencyCodeUK, Random(1));
    std::vector<std::string> bought;
    store.init([&](const StoreTransaction& transaction) {
        EXPECT_EQ(transaction.state, TransactionState::purchased);
        bought.push_back(transaction.productIdentifier);
    });
    // Bought out of the table's order, so the answers show the order of the calls and not that of
    // the products.
    store.purchase(products[2].iosId);
    store.purchase(products[0].iosId);
    std::vector<StoreProduct> prices;
    // The identifier asked for matches no product, yet the five prices come: the simulator answers
    // with its whole table.
    store.loadProducts({"anything"}, [&](const std::vector<StoreProduct>& answer) { prices = answer; });

    // Stops 100 ms short of the delay; the next wait ends 100 ms past it.
    test.wait(StoreSimulator::responseTime - 100);
    EXPECT_TRUE(bought.empty());
    test.wait(200);
    EXPECT_THAT(bought, ElementsAre(products[2].iosId, products[0].iosId));
    ASSERT_EQ(prices.size(), 5U);
    for (std::size_t i = 0; i < prices.size(); ++i) {
        EXPECT_EQ(prices[i].productIdentifier, products[i].iosId);
        EXPECT_EQ(prices[i].price, cleanPrice(properties::currencyCodeUK, products[i].type)) << products[i].type;
    }
    EXPECT_EQ(prices[0].localizedPrice, "GBP 0.79");
}

} // namespace
} // namespace tombrelle::test
