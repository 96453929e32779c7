/*
 * Brings the game to a known state in the menu and drives it from there by presses, waits and a
 * bot. Everything goes through game(), so openMenu has to come first, or getVideoOffered, which
 * calls it.
 */
#include "harness/menu_journey.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/menu_events.hpp"
#include "core/properties/menu.hpp"
#include "playtest/bot.hpp"

#include <algorithm>

namespace tombrelle::test {

Playtest& MenuJourney::openMenu(const nlohmann::json& profile) {
    options.launch.device = GetParam();
    options.profile = {
        {"firstLaunch", false},    {"tutorialCompleted", true},         {"currencyCounter", 0},
        {"lastTaskCompleted", 12}, {"lastCompletedChallengeIndex", 12}, {"gameServicesLoginDenied", true}};
    // Replaces whole top-level values: {"currencyCounter", 50} changes the balance and leaves the
    // other presets.
    options.profile.update(profile);
    // Points into the game that Journey owns, so it is good only until the next launch or end().
    current = &start();
    if (game().dialog())
        game().answer(1);
    game().wait(100);
    return game();
}

void MenuJourney::playRun(int score) {
    Bot bot(game());
    bot.appetites.stars = Appetite::avoid;
    bot.startRun();
    bot.playToScore(score);
    bot.miss();
    // A failed ASSERT leaves only this function; the caller goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
    game().wait(1000);
}

std::string MenuJourney::text(TextKey key) {
    return game().app().modules().core.language.text(key);
}

void MenuJourney::getVideoOffered() {
    openMenu({{"gameOverSinceLastFreeVideoReward", properties::gameoversCountToIncentivizedAdShow},
              {"freeGiftShown", true},
              {"freeGiftIndex", 6}});
    if (!game().sees("rewardVideoButton"))
        playRun(0);
    ASSERT_TRUE(game().sees("rewardVideoButton"));
}

void MenuJourney::press(std::string_view name) {
    game().press(name);
    game().wait(2000);
}

void MenuJourney::watchStatisticsGain(double time, const std::function<bool()>& isCovered, GainSightings& seen) {
    const auto showsGain = [](const SeenObject& object) {
        return object.text.starts_with("+") && object.text.ends_with("%");
    };
    constexpr double step = 50;
    // Looks once after each step, so a time of 120 gives three looks and waits 150. A look counts
    // once however many texts match, and isCovered is asked only when one does.
    for (double waited = 0; waited < time; waited += step) {
        game().wait(step);
        if (std::ranges::any_of(game().look().objects, showsGain))
            ++(isCovered() ? seen.covered : seen.inTheOpen);
    }
}

int MenuJourney::stars() {
    return game().player().getValue(keys::currencyCounter);
}

MenuFlags& MenuJourney::menuFlags() {
    return game().app().modules().core.menuFlags;
}

testing::AssertionResult MenuJourney::isAtRestAndPlayable() {
    game().wait(7000);
    // Looks for the number anywhere on the screen, so another text with the same number would do
    // as well.
    if (!game().seesText(std::to_string(stars())))
        return testing::AssertionFailure() << "the counter does not show " << stars();
    if (!game().buttonsOn() || !menuFlags().mainMenuShown)
        return testing::AssertionFailure() << "the menu is not in charge";
    // Last, because it leaves the menu: on success the game is in a run, and menu steps cannot
    // follow directly.
    Bot bot(game());
    bot.startRun();
    // The << binds tighter than ?:, so the message belongs to the failure alone.
    return bot.jump(1) == 1 ? testing::AssertionSuccess() : testing::AssertionFailure() << "the run takes no taps";
}

} // namespace tombrelle::test
