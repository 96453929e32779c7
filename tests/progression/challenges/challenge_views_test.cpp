/*
 * Checks what a player sees of challenges: the bar, the strip and card after a completion, and the
 * button that hands out the reward. The tests act through events and taps, let time pass and then
 * look for objects by name or text, so the waits are part of what is checked. The views share
 * flags and stored values with the rest of the game, and several tests make sure that these are
 * cleared even when an animation is cut short.
 */
#include "challenges_fixture.hpp"
#include "core/properties/challenges.hpp"
#include "presentation/screens/popup_screen.hpp"
#include "progression/challenges/views/challenge_reward_button.hpp"

namespace tombrelle::test {
namespace {

using ChallengeViews = ChallengesFixture;

TEST_F(ChallengeViews, TheBarShowsHowFarARunGotAndThenEmpties) {
    launchAt(10);
    earn(12);
    endRun();
    showBar();
    EXPECT_TRUE(showsText("12/20"));
    wait(1000);
    EXPECT_TRUE(showsText("0/20"));
    EXPECT_EQ(sent["eventTypeSoundChallengeBarEmpties"], 1);

    // A restart in the middle of a run sets this flag, as the ladder tests show, and the bar must
    // then not replay the lost 12 points. Showing the bar clears it, so it holds for one showing.
    flags.exploited = true;
    showBar();
    EXPECT_FALSE(showsText("12/20"));
    EXPECT_FALSE(flags.exploited);
}

TEST_F(ChallengeViews, DuringARunOnlyTheReviveOfferGetsABarAndThatCannotSkip) {
    launchAt(10);
    // Enough runs for a skip button on the first bar; without it, the missing button on the revive
    // bar would prove nothing.
    player.setValue(keys::currentChallengeRuns, 99);
    showBar();
    ASSERT_TRUE(find("skipButton"));
    const Handle<DisplayObject> first = *find("challengeBar");
    events.dispatch(eventTypeHideChallengeWidget);
    events.dispatch(eventTypeStartGame);
    earn(17);
    showBar();
    // Asking during a run neither replaces the hidden bar nor brings it back: it stays below the
    // lower edge of the screen. The revive request does replace it, which the emptied handle shows
    // further down.
    EXPECT_EQ(find("challengeBar"), first.get());
    EXPECT_GT(first->contentBounds().yMin, engine.screen.height);

    events.dispatch(eventTypeGenerateChallengeBar, {.showIt = true, .revive = true});
    wait(400);
    EXPECT_FALSE(first);
    EXPECT_NEAR(find("challengeBar")->contentBounds().yMax, engine.screen.height, 1);
    EXPECT_TRUE(showsText("17/20"));
    EXPECT_FALSE(find("skipButton"));
}

struct Sheet : PopupScreen {
    explicit Sheet(Toolkit& toolkit) : PopupScreen(toolkit, {}, {}) {}

    void moveIn(Callback onEnded) override { scope.after(100, std::move(onEnded)); }
    void moveOut(Callback onEnded) override { scope.after(100, std::move(onEnded)); }
};

// A bar in front of a screen would cover its buttons. A screen may be parked for another, or taken away for one that
// opens in its place at once: the bar waits for the last of them.
TEST_F(ChallengeViews, ABarAskedForBehindScreensWaitsUntilTheLastHasClosed) {
    launchAt(10);
    // Each call lets time pass before it looks, which also gives a sheet its 100 ms to close, so
    // the order of calls and events matters. The bar counts as up once its top edge lies above the
    // bottom of the screen.
    const auto barIsUp = [this] {
        wait(properties::HUDTransitionTime + 150);
        const DisplayObject* bar = find("challengeBar");
        return bar && bar->contentBounds().yMin < engine.screen.bounds().yMax;
    };
    auto& first = engine.stage.add<Sheet>(toolkit);
    first.show();
    wait(100);
    events.dispatch(eventTypeRegenerateAndShowChallengeBar, {});
    EXPECT_FALSE(barIsUp());

    first.handOver([&] { engine.stage.add<Sheet>(toolkit).show(); });
    EXPECT_FALSE(barIsUp());
    events.dispatch(eventTypeBackButtonPressed);
    EXPECT_FALSE(barIsUp()) << "the first screen is still parked";

    // No time passes between this removal and the next show(), so a bar that came the moment the
    // last screen left would end up in front of the new one.
    first.removeSelf();
    auto& second = engine.stage.add<Sheet>(toolkit);
    second.show();
    EXPECT_FALSE(barIsUp()) << "a screen took the place of the first at once";
    events.dispatch(eventTypeBackButtonPressed);
    EXPECT_TRUE(barIsUp());
}

TEST_F(ChallengeViews, TheCardReplacesTheStripAndTapsCutItsPausesShort) {
    const auto timeOnScreen = [this](bool tapping) {
        launchAt(1);
        earn(5);
        EXPECT_TRUE(find("challengeStrip") && flags.challengeCompletedWidgetInGame);
        const double start = engine.now();
        endRun();
        EXPECT_FALSE(find("challengeStrip") || flags.challengeCompletedWidgetInGame);
        while (run.inGame && engine.now() < start + 10000)
            tapping ? tap(engine.screen.center) : wait(50);
        EXPECT_FALSE(find("challengeCard"));
        EXPECT_EQ(record().objective, ChallengeObjective::highScore);
        return engine.now() - start;
    };
    // The part that taps do not shorten, 3150 ms in all. Without taps two pauses are added, 500 ms
    // and challengeWidgetCompleteSecondFreeze. The tolerance of 150 ms leaves room for the steps
    // of 50 in which the loop looks.
    constexpr double moving = 650 + 2000 + 500;
    EXPECT_NEAR(timeOnScreen(false), moving + 500 + properties::challengeWidgetCompleteSecondFreeze, 150);
    EXPECT_NEAR(timeOnScreen(true), moving, 150);
}

TEST_F(ChallengeViews, AStripWhoseSlideIsCutShortGoesWithItsFlag) {
    for (const double cutAt : {100.0, 700.0}) {
        launchAt(1);
        earn(5);
        wait(cutAt);
        DisplayObject* const strip = find("challengeStrip");
        ASSERT_TRUE(strip);
        // The strip has to go even if its transition is cancelled before the end; a flag left set
        // would claim a strip that is no longer there.
        scope.cancelTransitions(*strip);
        wait(50);
        EXPECT_FALSE(find("challengeStrip"));
        EXPECT_FALSE(flags.challengeCompletedWidgetInGame);
        endRun();
    }
}

// A challenge that waits for the run over completes there with no flags, whatever its objective: after its strip, a
// dynamic target asks for the bar just as a fixed one does, and does not keep it hidden.
TEST_F(ChallengeViews, ACompletionAtTheRunOverAsksForTheBarAlikeForAnyChallenge) {
    std::vector<bool> keptHidden;
    scope.listen(eventTypeRegenerateAndShowChallengeBar,
                 [&](const RegenerateChallengeBar& request) { keptHidden.push_back(request.doNotShow); });
    for (const auto& [challenge, points] : {std::pair{18, 13}, {26, 15}}) {
        SCOPED_TRACE(challenge);
        launchAt(challenge);
        earn(points);
        EXPECT_FALSE(record().success) << "not before the run over";
        // Drops the requests made while launching and playing, so that the list holds those that
        // follow the run over: exactly one, with doNotShow false.
        keptHidden.clear();
        endRun();
        EXPECT_TRUE(record().success);
        while (run.inGame)
            wait(50);
        wait(1000);
        EXPECT_EQ(keptHidden, std::vector<bool>{false});
    }
}

class RewardButton : public ChallengesFixture {
public:
    ChallengeRewardButton& offer(int completedChallenges, bool slideInNow = false) {
        // This number decides the reward: the tests use 1 for stars and 5 for a character, and 5
        // turns to stars when no character is left.
        player.setValue(keys::lastCompletedChallengeIndex, completedChallenges);
        auto& slot = engine.stage.add<Group>();
        slot.moveTo(engine.screen.center);
        return slot.add<ChallengeRewardButton>(toolkit, player, selection, slideInNow, Callback{});
    }
    bool owed() const { return player.getValue(keys::currencyChallengeRewardNotGranted); }

    CharacterSelection selection;
};

TEST_F(RewardButton, StarsAreOwedUntilPaidAndPaidOnceHoweverTheSlideEnds) {
    const std::vector<std::function<void(ChallengeRewardButton&)>> interruptions{
        [](auto&) {},
        [this](auto&) { press("challengeRewardButton"); },
        [](auto& button) { button.stopAnimation(); },
        [this](auto& button) { scope.cancelTransitions(button); },
    };
    for (const auto& interrupt : interruptions) {
        const int before = stars();
        sent.clear();
        const Handle<ChallengeRewardButton> button = offer(1, true);
        EXPECT_TRUE(owed());
        // Stops 80 ms before the slide would end, so that each interruption falls within it.
        // However it ends, the stars rise by one reward, the debt is cleared and the button is
        // gone.
        wait(properties::HUDTransitionDelay + properties::HUDTransitionTime - 80);
        interrupt(*button);
        wait(3000);
        EXPECT_EQ(stars(), before + properties::currencyChallengeRewardAmount);
        EXPECT_EQ(sent["eventTypeAnimateUpdateCurrency"], 1);
        EXPECT_EQ(sent["eventTypeClearRewardButtonMenuReference"], 1);
        EXPECT_FALSE(owed());
        EXPECT_FALSE(button);
    }
}

TEST_F(RewardButton, ACharacterIsWonUnaskedUntilNoneIsLeft) {
    player.setValue(keys::randomCharacterChosen, true);
    for (const CharacterDefinition* character : player.prepareCharacterChallenges()) {
        // Set by hand, so that the check at the end of the loop shows that winning a character
        // clears the debt.
        player.setValue(keys::currencyChallengeRewardNotGranted, true);
        EXPECT_TRUE(offer(5).rewardsCharacter());
        EXPECT_TRUE(player.ownsCharacter(character->id));
        EXPECT_EQ(player.getValue(keys::chosenCharacter), character->id);
        EXPECT_EQ(selection.oneTimeCharacter, character);
        EXPECT_FALSE(owed());
    }
    EXPECT_TRUE(offer(5).holdsUnclaimedStars());
}

} // namespace
} // namespace tombrelle::test
