#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/language/texts.hpp"
#include "core/properties/rewards.hpp"
#include "harness/menu_journey.hpp"
#include "progression/daily_reward/daily_calendar.hpp"

#include <cmath>
#include <cstdlib>

namespace tombrelle::test {
namespace {

constexpr UnixSeconds day = 24 * 60 * 60;

// The fifth day of the daily reward, whose secret character is won on the screen, seen in pixels.
class DayFive : public MenuJourney {
protected:
    DayFive() {
        isDailyRewardTaken = false;
        options.graphics = true;
    }

    // The first four days were had on the four days before this one.
    nlohmann::json fifthDay() {
        const DailyCalendar calendar = generateCalendar(options.now - 4 * day, true);
        nlohmann::json days;
        for (const DailyRewardDay& entry : calendar.days)
            days.push_back(
                {{"reward", entry.reward ? nlohmann::json(*entry.reward) : nlohmann::json{{"secretCharacter", true}}},
                 {"day", entry.day},
                 {"granted", entry.day < 5}});
        return {{"dailyRewards", days},
                {"dailyRewardGenerateTime", calendar.start},
                {"lastTimeDailyRewardGranted", options.now - day}};
    }

    void openOnTheReward() {
        openMenu(fifthDay());
        while (game().dialog()) {
            game().answer(1);
            game().wait(500);
        }
        game().suspend();
        game().resume();
        ASSERT_TRUE(game().waitUntil([this] { return menuFlags().dailyRewardScreenShown; }, 8000));
    }
};

INSTANTIATE_TEST_SUITE_P(On, DayFive, testing::Values("desktop", "iphone"));

// Its rain falls past the row's lower edge, where the footer's band lies bare above the footer's words.
TEST_P(DayFive, TheCharactersRainStaysInItsRow) {
    for (const char* language : {"en", "fr", "pl"}) {
        SCOPED_TRACE(language);
        options.launch.language = language;
        openOnTheReward();
        // The shake, the reveal, and the confetti of the win, which fly where they like.
        game().wait(properties::dailyRewardSecretCharacterShakeTime + 4000);

        const Sight sight = game().look();
        const SeenObject* row = sight.named("dailyRewardRow5");
        const SeenObject* character = sight.named("characterGroup");
        const SeenObject* footer = sight.withText(text(texts::dailyRewardsScreenComeBackLabel));
        ASSERT_TRUE(row && character && footer);
        ASSERT_TRUE(row->drawn.contains(character->drawn.center())) << "the character stands in its row";
        ASSERT_GT(footer->drawn.yMin - row->drawn.yMax, 4) << "a band of the footer lies bare";

        const Screen& screen = game().engine().screen;
        const auto pixel = [&](double units, double origin) {
            return static_cast<int>(std::floor((units - origin) * screen.pixelsPerUnit));
        };
        const int top = pixel(row->drawn.yMax, screen.y) + 2;
        const int bottom = pixel(footer->drawn.yMin, screen.y) - 2;
        const int left = pixel(character->drawn.xMin - 20, screen.x);
        const int right = pixel(std::min(character->drawn.xMax + 20, row->drawn.xMax), screen.x) - 2;
        const int plain = pixel(row->drawn.xMin, screen.x) + 4; // the band's own colour, far from the character

        int strayPixels = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game().step();
            const Bitmap picture = game().picture();
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    for (int channel = 0; channel < 3; ++channel)
                        if (std::abs(picture.at(x, y)[channel] - picture.at(plain, y)[channel]) > 8) {
                            ++strayPixels;
                            break;
                        }
        }
        EXPECT_EQ(strayPixels, 0);
    }
}

} // namespace
} // namespace tombrelle::test
