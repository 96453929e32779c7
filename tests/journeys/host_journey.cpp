/*
 * Checks what the host does around the game: suspending, alerts, the activity indicator, text
 * commands and their log. Most tests share a running game with a touchable sheet on its stage, and
 * read from the recorded phases whether input got past the host to the game. The one test of a
 * failed start does without the sheet and launches on saves that cannot be read.
 */
#include "engine/display/shapes.hpp"
#include "engine/loop/scope.hpp"
#include "harness/journey.hpp"
#include "playtest/commands.hpp"
#include "support/folders.hpp"

namespace tombrelle::test {

using testing::ElementsAre;

// A sheet lies over the whole game and notes the touches that reach it.
class Host : public Journey {
protected:
    Host() {
        auto& sheet = game.engine().stage.add<Rectangle>(game.engine().screen.size());
        sheet.moveTo(game.engine().screen.center);
        sheet.name = "sheet";
        scope.onTouch(sheet, [this](const Touch& touch) {
            touches.push_back(touch.phase);
            return true;
        });
    }

    void showAlert(const std::string& title) {
        game.host().dialogs.showAlert(
            {title, "Text", {"No", "Yes"}, [this](int button) { answers.push_back(button); }});
    }

    // Initialised in this order: the game has to run before the scope can take its engine, and
    // both are there when the constructor's body adds the sheet.
    Playtest& game = start();
    Scope scope{game.engine()};
    std::vector<TouchPhase> touches;
    std::vector<int> answers;
};

TEST_F(Host, SuspendingCancelsTheTouchAndStopsGameTimeButNotTheWallClock) {
    const double gameTime = game.now();
    const UnixSeconds wallTime = game.host().platform.clock.now();
    game.touch(TouchPhase::began, {100, 100});
    game.suspend();
    // Three seconds pass outside only: the wall clock gains 3 while the game's time stands still.
    game.wait(3000);
    EXPECT_EQ(game.now(), gameTime);
    EXPECT_EQ(game.host().platform.clock.now(), wallTime + 3);

    game.resume();
    // The sheet never hears of this end, since its touch was already cancelled by the suspension.
    game.touch(TouchPhase::ended, {100, 100});
    game.step();
    EXPECT_GT(game.now(), gameTime);
    EXPECT_THAT(touches, ElementsAre(TouchPhase::began, TouchPhase::cancelled));
}

TEST_F(Host, AlertsTakeAllInputAndCloseFromTheTop) {
    game.touch(TouchPhase::began, {100, 100});
    showAlert("First");
    showAlert("Second");
    game.wait(500);
    // A tap beside the buttons neither closes the alert nor reaches the sheet.
    game.tap({5, 5});
    EXPECT_EQ(game.dialog()->title, "Second");

    game.tap(lookAt(game.host().overlay).named("dialogButton2")->bounds.center());
    EXPECT_EQ(game.dialog()->title, "First");
    game.back();
    EXPECT_EQ(game.dialog(), nullptr);
    EXPECT_THAT(answers, ElementsAre(2, Dialog::dismissed));
    EXPECT_THAT(touches, ElementsAre(TouchPhase::began, TouchPhase::cancelled));
}

TEST_F(Host, AnAlertWritesOnTheGlyphPagesOfTheGame) {
    const int textures = game.stats().textures;
    showAlert("Ünïcödé title");
    game.wait(500);
    EXPECT_EQ(game.stats().textures, textures);
}

TEST_F(Host, TheActivityIndicatorHoldsTouchesUntilItIsSwitchedOff) {
    game.host().dialogs.setActivityIndicator(true);
    // Switched on twice but off only once below: the indicator is a switch, not a count.
    game.host().dialogs.setActivityIndicator(true);
    game.tap();
    EXPECT_THAT(touches, ElementsAre());

    game.host().dialogs.setActivityIndicator(false);
    game.tap();
    EXPECT_THAT(touches, ElementsAre(TouchPhase::began, TouchPhase::ended));
}

TEST_F(Host, ABadCommandIsAnsweredAndEndsNothing) {
    for (const char* const line : {"dance", "wait", "wait soon", "wait -1", "wait nan", "tap 1", "press nobody",
                                   "answer 1", "clock 1.5", "back twice"}) {
        const nlohmann::json answer = runCommand(game, line);
        EXPECT_EQ(answer["ok"], false) << line;
        // A refused command takes no game time, so the clock still stands where start left it.
        EXPECT_EQ(answer["ms"], startUpTime) << line;
    }
    EXPECT_EQ(runCommand(game, "press sheet")["ok"], true);
    EXPECT_THAT(touches, ElementsAre(TouchPhase::began, TouchPhase::ended));
    EXPECT_EQ(game.gameFault(), std::nullopt);
}

// Saves that cannot be read keep the game behind its splash, and the driver knows that the game did not run.
using Driver = Journey;
TEST_F(Driver, TellsAGameThatFailedByItselfFromACommandThatFailed) {
    const TemporaryFolder folder;
    // Folders stand where the save and its backup belong, so neither can be read as a file.
    for (const char* const save : {"documents/options.ice", "documents/options_backup.ice"})
        std::filesystem::create_directories(folder.path() / save);
    options.launch.dataFolder = folder.path();
    Playtest& game = launch();
    runCommand(game, "wait 3000");
    ASSERT_TRUE(game.gameFault());
    EXPECT_THAT(*game.gameFault(), testing::HasSubstr("options.ice"));
}

TEST_F(Host, AnAnswerLogsWhatHappenedSinceTheLastOne) {
    runCommand(game, "look");
    EXPECT_FALSE(game.host().system.openURL("file:///etc/passwd"));
    // The refused call is logged all the same, and only once: the look before it emptied the log,
    // and this one empties it again.
    EXPECT_EQ(runCommand(game, "look")["log"].dump(),
              R"([{"args":{"url":"file:///etc/passwd"},"call":"openURL","ms":5000,"service":"system"}])");
    EXPECT_TRUE(runCommand(game, "look")["log"].empty());
}

} // namespace tombrelle::test
