#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/language/texts.hpp"
#include "harness/menu_journey.hpp"
#include "harness/spacing.hpp"

namespace tombrelle::test {
namespace {

// As far as the desktop has always kept them apart, which reads as room and not as a touch.
constexpr double clearOfCounter = 8;

// The two shops' titles stand beside the stars counter, which the wider screens put further out.
class ShopTitles : public MenuJourney {
protected:
    void expectClearOfTheCounter(TextKey title) {
        const Sight sight = game().look();
        const SeenObject* shown = sight.withText(text(title));
        const SeenObject* counter = sight.named("starsCounter");
        ASSERT_TRUE(shown);
        ASSERT_TRUE(counter);
        EXPECT_GE(apart(shown->drawn, counter->drawn), clearOfCounter) << shown->text;
    }
};

// Every screen there is; the simulator has the desktop's.
INSTANTIATE_TEST_SUITE_P(On, ShopTitles, testing::Values("desktop", "iphone", "ipad", "android", "amazon"));

TEST_P(ShopTitles, StandClearOfTheCounterAtAnyBalance) {
    for (const char* language : {"en", "fr", "pl"})
        for (const int balance : {999, 99999, 123456, 9999999}) {
            SCOPED_TRACE(testing::Message() << language << ", " << balance << " stars");
            options.launch.language = language;
            openMenu({{"currencyCounter", balance}, {"powerupsEnabled", true}});
            while (game().dialog()) {
                game().wait(1500);
                game().answer(1);
            }
            press("starsCounter");
            ASSERT_TRUE(game().seesText(std::to_string(balance)));
            expectClearOfTheCounter(texts::iapScreenLabel1);
            ASSERT_TRUE(game().waitUntil([this] { return game().buttonsOn(); }, 10'000)) << "the prices never came";
            press("closeButton");
            press("powerupsButton");
            expectClearOfTheCounter(texts::menuPowerupsText);
        }
}

} // namespace
} // namespace tombrelle::test
