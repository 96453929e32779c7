#include "core/properties/economy.hpp"
#include "menu/good_news/free_gift_button.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

struct FreeGiftWidget : testing::Test, TestToolkit {
    // The first gift, ready one second from now.
    FreeGiftButton& addGiftAlmostReady() {
        player.setValue(keys::freeGiftIndex, 1);
        player.setValue(keys::freeGiftTimestamp, clock.seconds - properties::freeGiftData[0].time + 1);
        player.chooseFreeGiftData();
        return engine.stage.add<FreeGiftButton>(toolkit, player, clock);
    }

    void letSecondsPass(int seconds) {
        clock.seconds += seconds;
        wait(1000.0 * seconds);
    }
};

// The gift becomes a button to open only once it rests where it was going.
TEST_F(FreeGiftWidget, TurnsReadyOnlyOnceTheMenuOrTheSlotHasStoppedMovingIt) {
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "the menu's move" : "the slot's slide");
        FreeGiftButton& gift = addGiftAlmostReady();
        Scope moves(engine);
        (byMenu ? gift.moveTransition : gift.onboardTransition) = moves.transition(gift, {.x = 100, .time = 3000});
        letSecondsPass(2);
        EXPECT_FALSE(gift.active());
        letSecondsPass(2);
        EXPECT_TRUE(gift.active());
        EXPECT_EQ(gift.x, 100);
        gift.removeSelf();
    }
}

} // namespace
} // namespace tombrelle::test
