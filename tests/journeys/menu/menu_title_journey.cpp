#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/language/texts.hpp"
#include "core/properties/menu.hpp"
#include "harness/menu_journey.hpp"
#include "harness/spacing.hpp"

#include <map>

namespace tombrelle::test {
namespace {

// Letters' boxes, which already keep a pixel's margin, stand at least this far apart.
constexpr double clearGap = 2;

// On the tallest and on the shortest screens, and on one between.
class MenuTitleJourney : public MenuJourney {
protected:
    static std::string shownAs(const SeenObject& seen) { return seen.text.empty() ? seen.name : seen.text; }
};

INSTANTIATE_TEST_SUITE_P(On, MenuTitleJourney, testing::Values("desktop", "android", "ipad"));

// After a new best, its label, the NEW above it and the figure pulse; the game's name and the last score stay, and so
// does the free gift that waits in the good news below the figure.
TEST_P(MenuTitleJourney, ANewBestPulsesClearOfEverythingAroundIt) {
    for (const char* language : {"en", "fr", "pl"}) {
        SCOPED_TRACE(language);
        options.launch.language = language;
        openMenu({{"bestScore", 3}});
        playRun(7);
        const std::vector<std::string> words{std::string(properties::gameTitle), text(texts::menuScoreLabel),
                                             text(texts::mainMenuBestLabel), text(texts::mainMenuNewLabel), "7"};
        ASSERT_TRUE(game().seesText(text(texts::mainMenuNewLabel)));

        // Over a pulse, which takes half a second there and back, the least room between each two of them.
        std::map<std::pair<std::string, std::string>, double> closest;
        for (int frame = 0; frame < 32; ++frame) {
            game().step();
            const Sight sight = game().look();
            const double startTop = sight.named("startButton")->bounds.yMin;
            std::vector<const SeenObject*> title;
            for (const SeenObject& seen : sight.objects)
                if (std::ranges::find(words, seen.text) != words.end() && seen.drawn.yMax < startTop)
                    title.push_back(&seen);
            ASSERT_EQ(title.size(), words.size() + 1) << "the last score and the best are both 7";
            const SeenObject* const gift = sight.named("freeGiftButton");
            ASSERT_TRUE(gift) << "the good news holds the free gift";
            title.push_back(gift);
            for (std::size_t one = 0; one < title.size(); ++one)
                for (std::size_t other = one + 1; other < title.size(); ++other) {
                    const auto pair = std::pair(shownAs(*title[one]), shownAs(*title[other]));
                    const double room = apart(title[one]->drawn, title[other]->drawn);
                    closest[pair] = closest.contains(pair) ? std::min(closest[pair], room) : room;
                }
        }
        for (const auto& [pair, room] : closest)
            EXPECT_GE(room, clearGap) << pair.first << " and " << pair.second;
    }
}

} // namespace
} // namespace tombrelle::test
