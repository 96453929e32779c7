#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/language/texts.hpp"
#include "core/profile/player.hpp"
#include "core/properties/economy.hpp"
#include "core/social_pages.hpp"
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
    EXPECT_FALSE(game().sees("characterUnlockButton")) << "nobody is left to win";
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
            game().log.clear();
            game().tap(game().look().named(current)->bounds.center());
            game().wait(1000);
            // The menu redraws its preview before the pointer flashes, and once.
            const auto redraws = game().log.events(eventReplaceCharacterOnMainMenu.name);
            const auto flashes = game().log.events(eventTypeSoundUnlockedArrow.name);
            ASSERT_EQ(redraws.size(), 1);
            ASSERT_EQ(flashes.size(), 1);
            EXPECT_LE(redraws[0].ms, flashes[0].ms);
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

// Neither the statistics screen on its way to the chooser, nor the chooser on its way to the stars shop, switches the
// buttons off: the screen that comes next does that itself.
TEST_P(Collection, HandsOverToTheChooserAndTheStarsShopWithTheButtonsAsTheyAre) {
    openMenu({{"currencyCounter", drawPrice - 1}});
    press("statisticsButton");
    game().press("charactersPie");
    game().wait(100);
    EXPECT_TRUE(game().buttonsOn());
    game().wait(2000);
    ASSERT_TRUE(game().sees("unlockButton"));

    press("unlockButton");
    ASSERT_TRUE(game().dialog());
    game().answer(1);
    game().wait(100);
    EXPECT_TRUE(game().buttonsOn());
    game().wait(2000);
    EXPECT_TRUE(game().sees("buyButton1"));
    EXPECT_TRUE(game().buttonsOn());
}

// What a draw adds to the completion is played on the statistics button once the draw's backdrop has gone.
TEST_P(Collection, ShowsTheDrawsGainOnTheStatisticsButtonAfterTheDraw) {
    openMenu({{"currencyCounter", drawPrice}, {"freeGiftIndex", 7}});
    ASSERT_TRUE(game().waitToSee("characterUnlockButton"));
    GainSightings seen;
    const auto behindTheDraw = [this] { return game().sees("characterDraw"); };
    game().press("characterUnlockButton");
    watchStatisticsGain(7000, behindTheDraw, seen);
    game().tap();
    watchStatisticsGain(4000, behindTheDraw, seen);
    EXPECT_EQ(seen.covered, 0);
    EXPECT_GT(seen.inTheOpen, 0);
}

// Only being passed over or nobody being left to win drops the widget at a move-in; a balance that fell short without
// a word to the menu leaves it in the slot.
TEST_P(Collection, KeepsTheUnlockWidgetAtAMoveInWhenTheStarsFallShort) {
    openMenu({{"currencyCounter", drawPrice}, {"freeGiftIndex", 7}});
    ASSERT_TRUE(game().waitToSee("characterUnlockButton"));
    player().setValue(keys::currencyCounter, drawPrice - 1);
    press("statisticsButton");
    game().back();
    game().wait(2000);
    EXPECT_TRUE(game().sees("characterUnlockButton"));
    EXPECT_TRUE(game().buttonsOn());
}

// The last characters of the list lie at the start of the wheel, and open with the same short spin as any other.
TEST_P(Collection, OpensOnEveryCharacterWithTheSameShortSpin) {
    for (const int character : {2, 41, 45, 50, 51}) {
        SCOPED_TRACE(character);
        openMenu({{"charactersTable", {{"1", true}, {"2", true}, {std::to_string(character), true}}},
                  {"chosenCharacter", character}});
        game().log.clear();
        openChooser();
        EXPECT_EQ(game().count(eventTypeSoundUnlockingWheel), 10);
        EXPECT_EQ(chosen(), character);
    }
}

// The publisher's page is opened for its like, whether the device has the publisher's bridge or not, and the
// character is won when the player comes back to the game.
class CollectionLike : public Collection {};

INSTANTIATE_TEST_SUITE_P(On, CollectionLike, testing::Values("android", "amazon"));

TEST_P(CollectionLike, OpensThePublishersPageAndWinsItsCharacterOnReturn) {
    constexpr int likeCharacter = 3;
    openMenu();
    openChooser();
    ASSERT_TRUE(game().sees("likeButton"));
    game().log.clear();
    game().press("likeButton");
    game().wait(500);
    const auto opened = game().log.calls("system", "openURL");
    ASSERT_FALSE(opened.empty());
    EXPECT_THAT(opened.back().details["url"].get<std::string>(), testing::HasSubstr(publisherPage));
    EXPECT_FALSE(player().ownsCharacter(likeCharacter));

    game().suspend();
    game().resume();
    game().wait(2000);
    EXPECT_TRUE(player().ownsCharacter(likeCharacter));
    EXPECT_EQ(chosen(), likeCharacter);
    EXPECT_FALSE(game().sees("likeButton"));
}

// The settings and the chooser like the publisher's page by one rule: through the publisher's bridge where it can,
// and otherwise by opening the page.
class PublisherLike : public Collection {
protected:
    std::vector<std::string> likeAndPagesOpened() {
        std::vector<std::string> calls;
        for (const LogEntry& entry : game().log.entries())
            if (entry.call == "moxburyFacebookLike")
                calls.push_back(entry.call);
            else if (entry.call == "openURL")
                calls.push_back(entry.details["url"]);
        return calls;
    }
};

INSTANTIATE_TEST_SUITE_P(On, PublisherLike, testing::Values("desktop", "iphone", "android", "amazon"));

TEST_P(PublisherLike, TheSettingsLikeThePublishersPageAsTheChooserDoes) {
    openMenu();
    press("settingsButton");
    game().log.clear();
    press("likeButton");
    const std::vector<std::string> fromSettings = likeAndPagesOpened();
    ASSERT_FALSE(fromSettings.empty());
    EXPECT_THAT(fromSettings.back(), testing::HasSubstr(publisherPage));
    game().back();
    game().wait(2000);

    openChooser();
    game().log.clear();
    game().press("likeButton");
    game().wait(500);
    EXPECT_EQ(likeAndPagesOpened(), fromSettings);
}

// The chooser as it opens, in each language, on the screens that show the top of the wheel and on the narrowest.
class ChooserAtRest : public Collection {
protected:
    template <typename Check>
    void inEachLanguage(const Check& check) {
        for (const char* language : {"en", "fr", "pl"}) {
            SCOPED_TRACE(language);
            options.launch.language = language;
            openMenu({{"currencyCounter", 5000}});
            while (game().dialog()) {
                game().wait(1500);
                game().answer(1);
            }
            openChooser();
            game().wait(3000);
            check(game().look());
        }
    }
};

INSTANTIATE_TEST_SUITE_P(On, ChooserAtRest, testing::Values("desktop", "ipad", "amazon", "iphone"));

// The character won by a like stands next to the chosen one: its name, how to win it and the button, whole.
TEST_P(ChooserAtRest, ShowsTheLikeCharactersCaptionWhole) {
    inEachLanguage([this](const Sight& sight) {
        const auto& characters = player().characters.charactersGetAllData();
        const auto like =
            std::ranges::find_if(characters, [](const auto& character) { return character.like.has_value(); });
        ASSERT_NE(like, characters.end());
        for (const std::string& words :
             std::vector{like->name, like->description.value(), text(texts::settingsLikeLabel1)}) {
            SCOPED_TRACE(words);
            const SeenObject* seen = sight.withText(words);
            ASSERT_TRUE(seen);
            EXPECT_DOUBLE_EQ(seen->alpha, 1);
        }
        ASSERT_TRUE(sight.named("likeButton"));
        EXPECT_DOUBLE_EQ(sight.named("likeButton")->alpha, 1);
    });
}

// An accent above a capital of the title is the first thing to run into the figures.
TEST_P(ChooserAtRest, KeepsTheTitleClearOfTheCounter) {
    inEachLanguage([this](const Sight& sight) {
        const SeenObject* title = sight.withText(text(texts::menuCharactersScreenArrowsText));
        const auto counter = std::ranges::find_if(sight.objects, [](const SeenObject& object) {
            return object.text.find('/') != std::string::npos && object.text.size() <= 5;
        });
        ASSERT_TRUE(title);
        ASSERT_NE(counter, sight.objects.end());
        EXPECT_GE(title->bounds.yMin, counter->bounds.yMax) << counter->text;
    });
}

} // namespace
} // namespace tombrelle::test
