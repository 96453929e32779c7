#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/profile/player.hpp"
#include "harness/menu_journey.hpp"

namespace tombrelle::test {
namespace {

// The list of achievements, opened from the statistics screen, on screens with a banner and without.
class AchievementsList : public MenuJourney {
protected:
    void openList() {
        while (game().dialog()) {
            game().wait(1500);
            game().answer(1);
        }
        press("statisticsButton");
        press("achievementsButton");
        ASSERT_TRUE(game().sees("achievementRow1"));
    }

    // Flicks upward until the list will go no further.
    void scrollToTheEnd() {
        const Point from = game().engine().screen.center + Point{0, 300};
        for (int flick = 0; flick < 8; ++flick) {
            game().touch(TouchPhase::began, from);
            constexpr int steps = 10;
            for (int step = 1; step <= steps; ++step) {
                game().step();
                game().touch(TouchPhase::moved, from - Point{0, 600.0 * step / steps});
            }
            game().touch(TouchPhase::ended, from - Point{0, 600});
            game().wait(1500);
        }
        game().wait(2000);
    }
};

INSTANTIATE_TEST_SUITE_P(On, AchievementsList, testing::Values("ipad", "iphone", "android", "desktop"));

// Nothing of the statistics screen beneath may show between the last row and the banner, or the screen's end.
TEST_P(AchievementsList, EndsOnTheBannerOrTheScreensEdge) {
    for (const char* language : {"en", "fr", "pl"}) {
        SCOPED_TRACE(language);
        options.launch.language = language;
        openMenu();
        openList();
        scrollToTheEnd();

        const std::string last = "achievementRow" + std::to_string(game().player().getValue(keys::achievements).size());
        const Sight sight = game().look();
        const SeenObject* row = sight.named(last);
        ASSERT_TRUE(row) << last;
        const double roomEnd = game().engine().screen.bounds().yMax - game().app().modules().core.bannerRoom.height();
        EXPECT_NEAR(row->drawn.yMax, roomEnd, 1);
    }
}

} // namespace
} // namespace tombrelle::test
