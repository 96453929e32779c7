/*
 * Starts the tutorial twice, finishes it and starts it again, checking that hands do not pile up
 * and that completion is stored and its event sent once.
 */
#include "core/events/ad_events.hpp"
#include "core/state/flags.hpp"
#include "gameplay/actors_fixture.hpp"
#include "gameplay/tutorial/tutorial_manager.hpp"

namespace tombrelle::test {
namespace {

class TutorialTest : public ActorsFixture {
protected:
    // Must stay above the manager, since members are built in order of declaration.
    RunFlags runFlags;
    TutorialManager tutorial{toolkit, player, runFlags};
};

TEST_F(TutorialTest, ShowsOneHandInEveryRunUntilItIsFinished) {
    tutorial.init();
    wait(1000);
    tutorial.hideHand();
    wait(100);
    tutorial.init();
    wait(5000);
    EXPECT_TRUE(runFlags.tutorial);
    EXPECT_EQ(engine.stage.numChildren(), 1);
    EXPECT_TRUE(showsText(language.text(texts::tutorialHintText)));

    tutorial.finish();
    tutorial.hideHand();
    wait(300);
    // A second hiding must not lead to a second event.
    tutorial.hideHand();
    wait(300);
    tutorial.init();
    EXPECT_FALSE(runFlags.tutorial);
    EXPECT_TRUE(player.getValue(keys::tutorialCompleted));
    EXPECT_EQ(timesSent(eventTypeLoadMoxbury), 1);
    EXPECT_EQ(engine.stage.numChildren(), 0);
}

} // namespace
} // namespace tombrelle::test
