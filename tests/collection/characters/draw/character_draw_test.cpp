/*
 * Tests the character draw from the purchase to the closing of its screen, and the widget that
 * stands for it in the menu. Opening the draw settles everything at once: the stars are paid, the
 * winner is owned and the selection is updated, while the wheel and the reveal only play out
 * afterwards. The tests therefore check the player right after opening, and wait on the toolkit's
 * clock only for what is shown.
 */
#include "collection/characters/draw/character_unlock_machine.hpp"
#include "collection/characters/draw/character_unlock_widget.hpp"
#include "core/properties/economy.hpp"
#include "engine/effects/emitter.hpp"
#include "support/test_toolkit.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

constexpr int price = properties::currencyCharacterUnlockAmount;

class CharacterDraw : public testing::Test {
protected:
    // The hide callback counts the closings, so a test can tell that the screen closed exactly
    // once.
    bool open() {
        return openCharacterDraw({game.toolkit, player, selection}, {.hideCallback = [this] { ++closed; }});
    }

    void ownAllThatCanBeDrawn() {
        for (const CharacterDefinition* character : player.charactersLeftToDraw())
            player.editValue(keys::charactersTable).insert(character->id);
    }

    // Counts the emitters that are direct children of the stage. One nested in a group would not
    // be found.
    int burstsOnTheStage() const {
        return static_cast<int>(std::ranges::count_if(game.engine.stage.children(), [](const auto& child) {
            return dynamic_cast<const Emitter*>(child.get()) != nullptr;
        }));
    }

    TestToolkit game;
    Player& player = game.player;
    CharacterSelection selection;
    int closed = 0;
};

TEST_F(CharacterDraw, OpensOnlyWhenTheStarsCoverItAndSomebodyIsLeft) {
    struct Case {
        int balance;
        bool allOwned;
        bool opens;
    };
    // One star short, nobody left to draw, and both conditions met. A refused draw must leave the
    // balance and the characters as they were.
    for (const Case& example : {Case{price - 1, false, false}, Case{price, true, false}, Case{price, false, true}}) {
        TestToolkit fresh;
        Player& someone = fresh.player;
        someone.setValue(keys::currencyCounter, example.balance);
        if (example.allOwned)
            for (const CharacterDefinition* character : someone.charactersLeftToDraw())
                someone.editValue(keys::charactersTable).insert(character->id);
        // A copy, taken before the draw, because the player's own table grows by the winner.
        const std::set<int> owned = someone.getValue(keys::charactersTable);

        CharacterSelection chosen;
        EXPECT_EQ(openCharacterDraw({fresh.toolkit, someone, chosen}, {}), example.opens);
        EXPECT_EQ(someone.getValue(keys::currencyCounter), example.opens ? 0 : example.balance);
        EXPECT_EQ(someone.getValue(keys::charactersTable).size(), owned.size() + (example.opens ? 1 : 0));
        // A new player's count already stands at 1, so the first draw brings it to 2.
        EXPECT_EQ(someone.getValue(keys::charactersUnlockedByUserCount), example.opens ? 2 : 1);
        EXPECT_EQ(fresh.find("characterDraw") != nullptr, example.opens);
    }
}

// The wheel spins for seconds, and the reveal's sparks must not stay on the stage for the rest of the game.
TEST_F(CharacterDraw, TheRevealLeavesNothingBehindOnceATapHasClosedIt) {
    player.setValue(keys::currencyCounter, price);
    ASSERT_TRUE(open());
    // By now the wheel has stopped and the reveal has thrown its sparks. At 9000 in all they must
    // be gone, even though the screen is still open.
    game.wait(6500);
    EXPECT_EQ(burstsOnTheStage(), 1);
    game.wait(2500);
    EXPECT_EQ(burstsOnTheStage(), 0);

    game.tap(game.toolkit.screen.center);
    game.wait(1000);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(game.find("characterDraw"), nullptr);
    // Nothing else was put on this stage, so any child left over comes from the draw.
    EXPECT_EQ(game.engine.stage.children().size(), 0);
}

TEST_F(CharacterDraw, WhileTheRandomEntryIsChosenTheWinnerPlaysOnlyTheNextRun) {
    player.setValue(keys::currencyCounter, 3 * price);
    player.setValue(keys::chosenCharacter, 1);
    player.setValue(keys::randomCharacterChosen, true);
    ASSERT_TRUE(open());
    // The saved choice stays as it was, and the winner is only noted in the selection for one run.
    EXPECT_EQ(player.getValue(keys::chosenCharacter), 1);
    ASSERT_NE(selection.oneTimeCharacter, nullptr);
    EXPECT_EQ(selection.oneTimeCharacter, selection.selectedCharacterData);
    EXPECT_TRUE(player.ownsCharacter(selection.oneTimeCharacter->id));
}

// The menu's widget beats between 1.2 and 0.8, swelling or shrinking first as asked, until it is stopped.
TEST_F(CharacterDraw, TheWidgetBeatsFromEitherSideAndStopsAtRest) {
    for (const bool shrinkFirst : {false, true}) {
        auto& widget = game.engine.stage.add<CharacterUnlockWidget>(
            DrawNeeds{game.toolkit, player, selection}, [] {}, DrawOptions{});
        widget.animate(shrinkFirst);
        // A quarter of a second reaches the first extreme and another quarter the opposite one, so
        // the two checks tell the starting directions apart.
        game.wait(250);
        EXPECT_NEAR(widget.xScale, shrinkFirst ? 0.8 : 1.2, 0.02) << shrinkFirst;
        game.wait(250);
        EXPECT_NEAR(widget.xScale, shrinkFirst ? 1.2 : 0.8, 0.02) << shrinkFirst;
        // Stops the beat on its way between the extremes, so that the widget has to return to
        // exactly 1 by itself.
        game.wait(100);
        widget.stopAnimation();
        game.wait(400);
        EXPECT_EQ(widget.xScale, 1);
        EXPECT_EQ(widget.yScale, 1);
        widget.removeSelf();
    }
}

} // namespace
} // namespace tombrelle::test
