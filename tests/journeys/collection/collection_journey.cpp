#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/run_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/economy.hpp"
#include "harness/menu_journey.hpp"
#include "playtest/bot.hpp"

namespace tombrelle::test {
namespace {

constexpr int drawPrice = properties::currencyCharacterUnlockAmount;

class Collection : public MenuJourney {
protected:
    Player& player() { return game().player(); }
    int drawableLeft() { return static_cast<int>(player().charactersLeftToDraw().size()); }
    int chosen() { return player().getValue(keys::chosenCharacter); }
    int playedCharacter() { return game().log.events(eventTypeGameStarted.name).back().details["character"]; }

    void openChooser() {
        press("charactersButton");
        game().wait(1000);
        ASSERT_TRUE(game().sees("unlockButton") || player().checkIfAllCharactersUnlocked());
    }

    // A vertical drag across the middle of the screen, at a finger's pace.
    void drag(double distance) {
        const Point from = game().engine().screen.center;
        game().touch(TouchPhase::began, from);
        constexpr int steps = 12;
        for (int step = 1; step <= steps; ++step) {
            game().step();
            game().touch(TouchPhase::moved, from + Point{0, distance * step / steps});
        }
        game().step();
        game().touch(TouchPhase::ended, from + Point{0, distance});
        game().wait(3000);
    }
};

INSTANTIATE_TEST_SUITE_P(On, Collection, phones);

TEST_P(Collection, DrawsUntilNobodyIsLeftToWin) {
    openMenu({{"currencyCounter", 1000 * drawPrice}});
    const int drawable = drawableLeft();
    const int balance = stars();
    openChooser();
    for (int draw = 1; draw <= drawable; ++draw) {
        SCOPED_TRACE(draw);
        press("unlockButton");
        ASSERT_TRUE(game().sees("characterDraw"));
        game().wait(6000);
        game().tap();
        game().wait(2500);
        EXPECT_FALSE(game().sees("characterDraw"));
        EXPECT_EQ(drawableLeft(), drawable - draw);
        EXPECT_EQ(chosen(), game().app().modules().core.selection.selectedCharacterData->id);
    }
    EXPECT_FALSE(game().sees("unlockButton"));
    EXPECT_EQ(stars(), balance - drawable * drawPrice);
    EXPECT_EQ(game().count(eventTypeCharacterBought), drawable);
    EXPECT_TRUE(player().checkIfAllCharactersUnlocked());

    const int lastWon = chosen();
    game().back();
    game().wait(1500);
    Bot bot(game());
    bot.startRun();
    EXPECT_EQ(playedCharacter(), lastWon);
}

// The chooser keeps the character that it comes to rest on, whether left by the back key or by a tap on it.
TEST_P(Collection, DragsToACharacterClosesAndPlaysIt) {
    nlohmann::json everybody = nlohmann::json::object();
    openMenu();
    for (const CharacterDefinition& character : player().characters.charactersGetAllData())
        everybody[std::to_string(character.id)] = true;
    for (const bool byTappingIt : {false, true}) {
        SCOPED_TRACE(byTappingIt);
        openMenu({{"charactersTable", everybody}, {"chosenCharacter", 2}});
        openChooser();
        drag(byTappingIt ? 420 : -300);
        const int onWheel = chosen();
        EXPECT_NE(onWheel, 2);

        if (byTappingIt) {
            // Only the one at the pointer leads to the run.
            const std::string current = "character" + std::to_string(onWheel);
            const Sight sight = game().look();
            const auto other = std::ranges::find_if(sight.objects, [&current](const SeenObject& object) {
                return object.name.starts_with("character") && object.name != current && object.bounds.xMin > 0;
            });
            ASSERT_NE(other, sight.objects.end());
            game().tap(other->bounds.center());
            game().wait(1500);
            EXPECT_TRUE(game().sees("charactersScreen"));
            EXPECT_EQ(chosen(), onWheel);
            game().tap(game().look().named(current)->bounds.center());
        } else {
            game().back();
        }
        game().wait(1500);
        EXPECT_FALSE(game().sees("charactersScreen"));
        ASSERT_TRUE(isAtRestAndPlayable());
        EXPECT_EQ(playedCharacter(), onWheel);
    }
}

TEST_P(Collection, BuysEveryLevelOfEveryPowerup) {
    openMenu({{"currencyCounter", 100'000}, {"powerupsEnabled", true}});
    const int balance = stars();
    int spent = 0;
    press("powerupsButton");
    for (const PowerupDefinition& powerup : player().powerups.powerupsData) {
        const std::string button = "upgradeButton" + std::to_string(static_cast<int>(powerup.id));
        while (game().sees(button)) {
            spent += *powerup.nextPrice(player().powerupLevel(powerup.id));
            game().press(button);
            game().wait(1200);
        }
        EXPECT_EQ(player().powerupLevel(powerup.id), powerup.topLevel());
    }
    game().wait(2000);
    EXPECT_EQ(stars(), balance - spent);
    EXPECT_TRUE(game().seesText(std::to_string(stars())));
    EXPECT_TRUE(game().buttonsOn());

    game().press("closeButton");
    game().wait(1500);
    ASSERT_TRUE(isAtRestAndPlayable());
    EXPECT_EQ(game().profile()["powerupsUnlockedData"], nlohmann::json({5, 5, 5, 5, 5}));
}

// Each screen hides on the way forward and comes back as it was on the way back.
TEST_P(Collection, HandsOverFromTheStatisticsToTheChooserToTheStarsShopAndBack) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        openMenu({{"currencyCounter", drawPrice - 1}});
        const auto goBack = [this, byBackKey] {
            if (byBackKey)
                game().back();
            else
                game().press("closeButton");
            game().wait(2000);
        };

        press("statisticsButton");
        ASSERT_TRUE(game().sees("statsScreen") || game().sees("charactersPie"));
        press("charactersPie");
        ASSERT_TRUE(game().sees("unlockButton"));
        EXPECT_FALSE(game().sees("charactersPie"));

        press("unlockButton");
        ASSERT_TRUE(game().dialog());
        game().answer(1);
        game().wait(2000);
        EXPECT_TRUE(game().sees("buyButton1"));
        EXPECT_FALSE(game().sees("unlockButton"));

        goBack();
        ASSERT_TRUE(game().sees("unlockButton"));
        EXPECT_TRUE(game().buttonsOn());

        goBack();
        ASSERT_TRUE(game().sees("charactersPie"));
        EXPECT_FALSE(game().sees("unlockButton"));

        goBack();
        EXPECT_FALSE(game().sees("charactersPie"));
        ASSERT_TRUE(isAtRestAndPlayable());
    }
}

} // namespace
} // namespace tombrelle::test
