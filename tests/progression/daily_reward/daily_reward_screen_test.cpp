/*
 * Opens the daily reward screen on a stage and drives it by waiting, pressing its close button and
 * moving the clock. Each test first writes a calendar into the profile, because the screen reads
 * from there which day is current and what has been claimed. The results are then read back from
 * the profile, from the texts on the stage, from the counted events and from the two callbacks.
 * Engine time and the calendar's clock are separate here: `wait` runs the animations and timers,
 * while the tests set `clock.seconds` by hand.
 */
#include "core/events/menu_events.hpp"
#include "core/properties/interface.hpp"
#include "core/state/flags.hpp"
#include "progression/daily_reward/daily_reward_screen.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

constexpr UnixSeconds hour = 3600;

class DailyRewardScreenTest : public testing::Test, public TestToolkit {
public:
    DailyRewardScreenTest() {
        events.observe([this](const SentEvent& event) { ++sent[event.name]; });
    }
    // The observer counts into `sent`, which is destroyed before the toolkit's `events`, so it is
    // taken out first.
    ~DailyRewardScreenTest() override { events.observe({}); }

    // A calendar that began `daysAgo` days before today's, with every day before today claimed.
    void claimedUpTo(int daysAgo) {
        // `claimedUpTo(4)` puts the start four midnights back and marks `days[0]` to `days[3]`,
        // which leaves day 5 as today's. `daysAgo` must not exceed the number of days in the
        // calendar, as the loop does not check it.
        const UnixSeconds today = localMidnight(clock.seconds);
        player.setValue(keys::dailyRewardGenerateTime, localMidnight(today, -daysAgo));
        DailyCalendar calendar = generateCalendar(today, player.checkIfAnySecretCharacterToUnlock());
        for (int day = 0; day < daysAgo; ++day)
            calendar.days[day].granted = true;
        player.setValue(keys::dailyRewards, calendar.days);
    }

    DailyRewardScreen& open(bool instant = false) {
        // The stage owns the screen. The returned reference is good only until the screen is
        // removed, so tests that close it look it up by name instead.
        auto& screen = engine.stage.add<DailyRewardScreen>(
            toolkit, DailyRewardScreen::Needs{player, selection, clock, [this] { ++previewRefreshes; }}, instant);
        screen.show([this] { ++shown; });
        return screen;
    }

    // `day` counts from 1 as on the screen. `at` throws for a day that the calendar does not have.
    bool isGranted(int day) const { return player.getValue(keys::dailyRewards).at(day - 1).granted; }

    std::map<std::string_view, int> sent;
    CharacterSelection selection;
    int shown = 0;
    int previewRefreshes = 0;
};

TEST_F(DailyRewardScreenTest, HandsOverTodaysStarsUnasked) {
    // Set well inside the day, so that midnight plays no part in this test.
    clock.seconds = localMidnight(clock.seconds) + 10 * hour;
    claimedUpTo(1);
    const int before = player.getValue(keys::currencyCounter);
    open();
    wait(3000);
    // Index 1 is the reward of day 2, today's after `claimedUpTo(1)`.
    EXPECT_EQ(player.getValue(keys::currencyCounter), before + properties::dailyRewardsDaysRewards[1]);
    EXPECT_TRUE(isGranted(2));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sent["eventTypeAnimateUpdateCurrency"], 1);
    EXPECT_TRUE(showsText(language.text(texts::dailyRewardsScreenTodayLabel)));
    EXPECT_TRUE(showsText(language.text(texts::dailyRewardsScreenTomorrowLabel)));
    EXPECT_TRUE(toolkit.buttons.touchEnabled());

    // Nothing is given twice.
    find("dailyRewardScreen")->removeSelf();
    open();
    wait(3000);
    EXPECT_EQ(player.getValue(keys::currencyCounter), before + properties::dailyRewardsDaysRewards[1]);
}

TEST_F(DailyRewardScreenTest, TheSecretCharacterAndItsDayAreSavedTogetherAndTheCloseWaitsForTheReveal) {
    clock.seconds = localMidnight(clock.seconds) + 10 * hour;
    claimedUpTo(4);
    const CharacterDefinition* const secret = player.getCharactersToUnlockByDailyReward().at(0);
    open();
    // Ends shortly after the panel has swung in and the shake has begun, while the claim is still
    // under way.
    wait(properties::settingsScreenShowHideTransTime + properties::shakeTimerDelay + 100);
    press("closeButton");
    EXPECT_TRUE(find("dailyRewardScreen")) << "the claim cannot be cut short";

    // Goes on in the smallest steps, so that the checks below see the profile at the very moment
    // the character arrives. The limit ends the loop if it never does.
    while (!player.ownsCharacter(secret->id) && engine.now() < 10000)
        wait(1);
    EXPECT_TRUE(isGranted(5)) << "quitting now must not give a second character";
    EXPECT_EQ(player.getValue(keys::chosenCharacter), secret->id);
    EXPECT_EQ(selection.selectedCharacterData, secret);
    EXPECT_EQ(previewRefreshes, 1);

    wait(1500);
    EXPECT_EQ(shown, 1);
    press("closeButton");
    wait(1000);
    EXPECT_FALSE(find("dailyRewardScreen"));
}

TEST_F(DailyRewardScreenTest, ADayOutsideTheCalendarOpensNothing) {
    clock.seconds = localMidnight(clock.seconds) + 2 * hour;
    claimedUpTo(0);
    // With the start moved to tomorrow's midnight, tomorrow is day 1 and today becomes day 0, for
    // which there is no reward. The screen must still report that it has been shown.
    player.setValue(keys::dailyRewardGenerateTime, localMidnight(clock.seconds, 1)); // the clock went back
    const int before = player.getValue(keys::currencyCounter);
    open();
    wait(3000);
    EXPECT_EQ(checkDailyReward(player, clock.seconds).today, 0);
    EXPECT_EQ(player.getValue(keys::currencyCounter), before);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(showsText(language.text(texts::dailyRewardsScreenTodayLabel)));
}

TEST_F(DailyRewardScreenTest, AsksForTheNextDayOnceTheDateHasChanged) {
    // Fixed before the loop, because the stories move the clock that it is worked out from.
    const UnixSeconds midnight = localMidnight(clock.seconds, 1);
    const std::vector<std::pair<std::string, std::vector<UnixSeconds>>> cases{
        {"a tick at midnight", {midnight - 2, midnight - 1, midnight, midnight + 1, midnight + 2}},
        {"asleep over midnight", {midnight - 2, midnight + 5, midnight + 6, midnight + 7}},
        {"built at midnight", {midnight, midnight + 1, midnight + 2}},
        {"the clock set back", {midnight - 2, midnight - 2 * hour, midnight - 2 * hour + 1}},
    };
    for (const auto& [story, times] : cases) {
        SCOPED_TRACE(story);
        // Screens of the earlier story would go on ticking and add their own requests to the
        // count.
        engine.stage.removeChildren();
        clock.seconds = times.front();
        // Today is day 1 and already claimed, so no claim is running and the date is all that can
        // make the screen ask for a refresh.
        claimedUpTo(0);
        player.dailyRewardGranted(1);
        sent.clear();
        open(false);
        EXPECT_EQ(sent["refreshDailyRewardScreen"], 0);
        for (std::size_t tick = 1; tick < times.size(); ++tick) {
            // The clock jumps first, then one second of engine time lets the screen tick once and
            // see it.
            clock.seconds = times[tick];
            wait(1000);
        }
        // One request is due if the story begins before midnight and ends at or after it, however
        // many ticks follow. Asleep from two seconds before until five after gives 1; built at
        // midnight gives 0, as does a clock set back.
        EXPECT_EQ(sent["refreshDailyRewardScreen"], times.back() >= midnight && times.front() < midnight ? 1 : 0);
    }
}

TEST_F(DailyRewardScreenTest, TheOverlayDarkensAndClearsWithTheSwingOfThePanel) {
    claimedUpTo(0);
    player.dailyRewardGranted(1);
    DailyRewardScreen& screen = open();
    const auto& layers = engine.stage.children();
    // The overlay has no name to find it by; it is the layer directly below the screen on the
    // stage. The handle can be tested later to see whether the overlay still exists.
    const auto place = std::ranges::find(layers, &screen, &std::unique_ptr<DisplayObject>::get);
    ASSERT_NE(place, layers.begin());
    const Handle<DisplayObject> overlay = **std::prev(place);

    wait(properties::settingsScreenShowHideTransTime / 2);
    EXPECT_GT(overlay->alpha, 0.8) << "it overshoots as the panel does";
    wait(properties::settingsScreenShowHideTransTime);
    EXPECT_NEAR(overlay->alpha, 0.8, 1e-9);

    screen.hide();
    // At nine tenths of the swing the overlay must still exist but already be clear. Waiting for
    // the whole swing could find it removed.
    wait(properties::settingsScreenShowHideTransTime * 0.9);
    EXPECT_TRUE(overlay && overlay->alpha <= 0) << "it has faded before the panel is gone";
}

TEST_F(DailyRewardScreenTest, CountsDownToMidnight) {
    // Two seconds before the next midnight, which the countdown shows as 00:00:02.
    clock.seconds = localMidnight(clock.seconds, 1) - 2;
    claimedUpTo(0);
    player.dailyRewardGranted(1);
    open();
    wait(properties::settingsScreenShowHideTransTime + 50);
    EXPECT_TRUE(showsText("00:00:02"));
    engine.stage.removeChildren();
    // The instant form starts from a full day less one second instead of the time that is left.
    open(true);
    wait(properties::settingsScreenShowHideTransTime + 50);
    EXPECT_TRUE(showsText("23:59:59")) << "until its first tick";
}

} // namespace
} // namespace tombrelle::test
