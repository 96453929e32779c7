/*
 * Plays whole runs on each phone of the suite to check how a challenge is won, announced, paid and
 * saved. A test seeds a profile through faceChallenge, so that the wanted challenge is next, then
 * lets a Bot or playRun play while it reads the screen, the event counts and the player's stored
 * values. The order of the waits matters: card, menu and reward button come one after another, and
 * some checks hold only between two of them.
 */
#include "core/events/challenge_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/economy.hpp"
#include "harness/menu_journey.hpp"
#include "playtest/bot.hpp"

#include <fmt/format.h>

namespace tombrelle::test {
namespace {

class ChallengeJourney : public MenuJourney {
protected:
    // Opens the menu of a player who faces that challenge.
    void faceChallenge(int number, const nlohmann::json& profile = nlohmann::json::object()) {
        // The indexes name the last challenge done, so facing 5 means storing 4; index() then
        // reads 5 once it is beaten or skipped.
        nlohmann::json values = {{"lastTaskCompleted", number - 1}, {"lastCompletedChallengeIndex", number - 1}};
        // Merged last, so a test's own values win over the two defaults.
        values.update(profile);
        openMenu(values);
        game().wait(1000);
    }

    // Expected after challenge 5 and after challenge 10 alike, so it does not hang on which of the
    // two was done.
    static constexpr int firstChallengeCharacter = 36;

    int index() { return game().player().getValue(keys::lastCompletedChallengeIndex); }
    bool owns(int character) { return game().player().ownsCharacter(character); }
};

INSTANTIATE_TEST_SUITE_P(On, ChallengeJourney, phones);

TEST_P(ChallengeJourney, AChallengeBeatenInARunShowsItsStripAndCardAndPaysItsReward) {
    faceChallenge(5);
    EXPECT_TRUE(game().seesText("CHALLENGE 5/60"));
    EXPECT_TRUE(game().seesText("Score 12 in one run"));
    EXPECT_TRUE(game().seesText("0/12"));

    Bot bot(game());
    // A star picked up in this run would break the zero balance asserted further down.
    bot.appetites.stars = Appetite::avoid;
    bot.startRun();
    bot.playToScore(12);
    EXPECT_TRUE(game().waitToSee("challengeStrip", 500) && game().seesText("CHALLENGE DONE!"));
    // The run goes on past the target: the strip belongs to the run, the card only to its end.
    bot.jump(2);
    bot.miss();

    ASSERT_TRUE(game().waitToSee("challengeCard"));
    EXPECT_TRUE(game().waitUntil([&] { return game().seesText("YOU BEAT CHALLENGE 5"); }, 1000));
    EXPECT_TRUE(game().waitUntil([&] { return game().seesText("NEW CHALLENGE 6"); }, 3000));
    EXPECT_TRUE(game().waitUntil([&] { return game().seesText("Play 3 more runs"); }, 1000));
    // The index has already moved on while the card is still up and the menu has not yet come in.
    EXPECT_EQ(index(), 5);
    EXPECT_EQ(game().count(eventTypeMenuMoveIn), 0) << "the run's end waits for the card";

    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
    game().wait(2000);
    EXPECT_TRUE(game().sees("challengeRewardButton"));
    EXPECT_TRUE(game().seesText("NEW CHALLENGE 6"));
    EXPECT_TRUE(owns(firstChallengeCharacter)) << "won the moment it is offered";
    EXPECT_EQ(game().player().getValue(keys::chosenCharacter), firstChallengeCharacter);

    // The button only leads to the characters screen; the character was owned and chosen before
    // the press.
    press("challengeRewardButton");
    EXPECT_TRUE(game().sees("charactersScreen"));
    game().wait(1000);
    game().back();
    game().wait(2500);

    // Three runs finish the next challenge. Its stars come by themselves, topped up to the price of a power-up, which
    // is what the challenge after it asks for.
    ASSERT_EQ(stars(), 0);
    for (int run = 0; run < 3; ++run)
        playRun(0);
    EXPECT_EQ(index(), 6);
    EXPECT_TRUE(game().waitUntil([&] { return stars() == properties::levelOnePowerupCost; }));
    EXPECT_TRUE(isAtRestAndPlayable());
}

// The challenges that the card is about to announce are on disk from the frame after the fall, with the run that beat
// them: one beaten during the run, and one beaten by its end.
TEST_P(ChallengeJourney, AChallengeBeatenInARunIsOnDiskFromTheFall) {
    for (const int number : {5, 6}) {
        SCOPED_TRACE(number);
        faceChallenge(number);
        // Challenge 6 needs three runs, so two are played first and the bot's run below is the
        // third. For 5 the loop ends at once.
        for (int run = 0; number == 6 && run < 2; ++run)
            playRun(0);
        Bot bot(game());
        bot.appetites.stars = Appetite::avoid;
        bot.startRun();
        bot.playToScore(number == 5 ? 14 : 0);
        bot.miss();
        // A single frame, so the file is read before the card has had time to appear.
        game().step();

        const nlohmann::json saved = profileOnDisk();
        EXPECT_EQ(saved["lastCompletedChallengeIndex"], number);
        EXPECT_EQ(saved["timesPlayed"], game().player().getTimesPlayed());
        EXPECT_TRUE(
            game().waitUntil([&] { return game().seesText(fmt::format("YOU BEAT CHALLENGE {}", number)); }, 3000));
    }
}

TEST_P(ChallengeJourney, APaidSkipMovesOnAtOnceAndNoCardFollows) {
    faceChallenge(10, {{"currencyCounter", 100}, {"currentChallengeRuns", 6}});
    ASSERT_TRUE(game().sees("skipButton"));
    game().press("skipButton");
    ASSERT_TRUE(game().dialog());
    EXPECT_EQ(game().dialog()->title, "Skip challenge 10?");
    game().answer(1);
    EXPECT_EQ(stars(), 100 - properties::defaultSkipChallengePrice);
    EXPECT_TRUE(game().waitToSee("challengeStrip", 500));
    EXPECT_EQ(index(), 10);

    // The tenth brings a character, which the menu hands over at once.
    ASSERT_TRUE(game().waitToSee("challengeRewardButton", 3000));
    EXPECT_TRUE(owns(firstChallengeCharacter));
    ASSERT_TRUE(game().waitToSee("charactersScreen", 3000));
    game().wait(3000); // while the wheel turns to it
    game().back();
    game().wait(2500);
    EXPECT_TRUE(game().seesText("CHALLENGE 11/60") || game().seesText("NEW CHALLENGE 11"));
    EXPECT_FALSE(game().sees("skipButton"));

    // The count covers the whole session, so it is taken before the run and compared after it.
    const int cards = game().count(eventTypeSoundComplete1);
    playRun(0);
    EXPECT_EQ(game().count(eventTypeSoundComplete1), cards);
    EXPECT_EQ(game().player().getValue(keys::challengesSkipped), 1);
    EXPECT_TRUE(isAtRestAndPlayable());
}

TEST_P(ChallengeJourney, ACrashBeforeTheStarsOfAChallengeArePaidNeitherLosesNorDoublesThem) {
    faceChallenge(6, {{"currencyCounter", 500}});
    playRun(0);
    playRun(0);
    Bot bot(game());
    bot.startRun();
    bot.miss();
    ASSERT_TRUE(game().waitForEvent(eventTypeMenuMoveIn));
    game().wait(100);
    ASSERT_TRUE(game().sees("challengeRewardButton"));
    // Guards the moment under test: the challenge is won but its stars are not yet paid. Had they
    // been paid already, the crash would prove nothing.
    ASSERT_EQ(stars(), 500);

    game().crashAndRestart();
    game().wait(startUpTime);
    EXPECT_EQ(stars(), 500 + properties::currencyChallengeRewardAmount);
    // The second, orderly start shows that the payment made after the crash is not made again.
    game().restart();
    game().wait(startUpTime);
    EXPECT_EQ(stars(), 500 + properties::currencyChallengeRewardAmount);
    EXPECT_FALSE(game().sees("challengeRewardButton"));
}

} // namespace
} // namespace tombrelle::test
