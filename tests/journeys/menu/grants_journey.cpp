// Whatever the player is given or buys with stars in the menu and its screens is on disk before the next frame, so that
// a game that dies then keeps it, and keeps the price paid for it.
#include "core/events/analytics_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/properties/economy.hpp"
#include "harness/menu_journey.hpp"

namespace tombrelle::test {
namespace {

struct Grant {
    std::string_view name;
    nlohmann::json profile;
    std::vector<std::string_view> presses; // none: the daily reward's screen, which comes by itself
    std::string_view granted;              // the event of the moment of the grant
    std::vector<std::string> keys;         // what the grant changes, besides the balance
    bool asks = false;                     // whether the last press brings a question, answered yes
};

class Grants : public MenuJourney {
protected:
    void give(const Grant& grant) {
        isDailyRewardTaken = grant.name != "daily reward";
        openMenu(grant.profile);
        game().wait(1000); // for the menu to come to rest, and the shop's first video to be fetched
        if (grant.presses.empty() && !menuFlags().dailyRewardScreenShown) {
            game().suspend(); // the menu looks for the day's reward when the player comes back
            game().resume();
        }
        const auto sent = [this, &grant] { return game().log.events(grant.granted).size(); };
        const std::size_t before = sent();
        for (const std::string_view name : grant.presses) {
            ASSERT_TRUE(game().waitUntil([this] { return game().buttonsOn(); }, 5000));
            game().press(name);
            if (name != grant.presses.back())
                game().wait(3000);
        }
        if (grant.asks) {
            ASSERT_TRUE(game().waitUntil([this] { return game().dialog() != nullptr; }, 1000));
            game().answer(1);
        }
        ASSERT_TRUE(game().waitUntil([&] { return sent() > before; }, 10'000));
    }
};

INSTANTIATE_TEST_SUITE_P(On, Grants, phones);

TEST_P(Grants, EachIsOnDiskBeforeTheNextFrame) {
    const UnixSeconds now = options.now;
    const Grant grants[] = {
        {"free gift",
         {{"freeGiftIndex", 1}, {"freeGiftTimestamp", now - 3600}},
         {"freeGiftButton"},
         eventTypeAnimateUpdateCurrency.name,
         {"freeGiftIndex", "freeGiftTimestamp"}},
        {"daily reward",
         {{"lastTaskCompleted", 2}, {"lastCompletedChallengeIndex", 2}},
         {},
         eventTypeGADailyRewardGranted.name,
         {"dailyRewards", "lastTimeDailyRewardGranted"}},
        {"draw",
         {{"currencyCounter", properties::currencyCharacterUnlockAmount}},
         {"charactersButton", "unlockButton"},
         eventTypeGACharacterUnlocked.name,
         {"charactersTable", "charactersUnlockedByUserCount"}},
        {"upgrade",
         {{"currencyCounter", 100'000}, {"powerupsEnabled", true}},
         {"powerupsButton", "upgradeButton1"},
         eventTypeGAPowerupUnlocked.name,
         {"powerupsUnlockedData"}},
        {"paid skip",
         {{"lastTaskCompleted", 9},
          {"lastCompletedChallengeIndex", 9},
          {"currencyCounter", 100},
          {"currentChallengeRuns", 6}},
         {"skipButton"},
         eventTypeGAChallengeSkipped.name,
         {"lastCompletedChallengeIndex", "challengesSkipped"},
         true},
        {"shop video",
         nlohmann::json::object(),
         {"starsCounter", "videoButton"},
         eventTypeGAVideoRewardWatched.name,
         {}},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.name);
        give(grant);
        nlohmann::json saved = profileOnDisk(); // a key that is missing reads as null
        nlohmann::json held = game().profile();
        EXPECT_NE(held["currencyCounter"], grant.profile.value("currencyCounter", 0)) << "the balance has changed";
        EXPECT_EQ(saved["currencyCounter"], held["currencyCounter"]);
        for (const std::string& key : grant.keys)
            EXPECT_EQ(saved[key], held[key]) << key;
    }
}

} // namespace
} // namespace tombrelle::test
