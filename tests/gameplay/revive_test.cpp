/*
 * Checks first the rule that decides whether a revive is offered, as a plain function over tables,
 * then the widget that shows the offer. The widget tests let engine time pass, press the button at
 * chosen moments and read from endings which callback came. A list with a single entry thus also
 * proves that the offer ended once. The video test plays the part of the ad service and answers
 * the request itself.
 */
#include "core/events/ad_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "gameplay/actors_fixture.hpp"
#include "gameplay/revive/revive_widget.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using properties::requiredChallengeNumberForRevive;
using properties::starsReviveCost;
using testing::ElementsAre;

TEST(ReviveRule, OffersOneReviveToASeasonedPlayerWhoCameCloseAndCanPay) {
    using Situation = ReviveSituation;
    const struct {
        const char* what;
        void (*change)(Situation&);
        bool possible;
    } cases[] = {
        {"just close enough", [](Situation&) {}, true},
        {"a point too far", [](Situation& run) { run.score = 39; }, false},
        {"a new best", [](Situation& run) { run.score = run.bestScore; }, false},
        {"a best too low", [](Situation& run) { run.bestScore = 14, run.score = 13; }, false},
        {"too few challenges", [](Situation& run) { --run.lastCompletedChallengeIndex; }, false},
        {"too few stars", [](Situation& run) { --run.stars; }, false},
        {"no stars but a video", [](Situation& run) { run.stars = 0, run.videoReady = true; }, true},
        {"already revived", [](Situation& run) { run.reviveUsed = true; }, false},
    };
    // Each row starts from a run that just qualifies, with 40 points against a best of 51 and
    // exactly the challenges and stars needed, so one less of any of these is enough to refuse it.
    for (const auto& [what, change, possible] : cases) {
        Situation run{40, 51, requiredChallengeNumberForRevive, starsReviveCost};
        change(run);
        EXPECT_EQ(judgeRevive(run).possible, possible) << what;
    }
}

TEST(ReviveRule, CountsANearlyMetChallenge) {
    // With revive1 the value decides: 7 of 10 is near, 6 is not, and 10 is already met; a blocked
    // challenge does not count. With revive2 it is the runs, 3 of 4, even when blocked, but not
    // once the value is met.
    const struct {
        bool revive1, revive2, blocked;
        int valueOfTen, runsOfFour;
        bool near;
    } cases[] = {
        {true, false, false, 7, 0, true},  {true, false, false, 6, 3, false},  {true, false, false, 10, 0, false},
        {true, false, true, 9, 0, false},  {false, false, false, 9, 3, false}, {false, true, true, 0, 3, true},
        {false, true, false, 9, 2, false}, {false, true, false, 10, 3, false},
    };
    for (const auto& row : cases) {
        ChallengeProgress challenge;
        challenge.revive1 = row.revive1;
        challenge.revive2 = row.revive2;
        challenge.blockedUntilRunOverEvent = row.blocked;
        challenge.valueX = 10;
        challenge.currentValue = row.valueOfTen;
        challenge.runsAmount = 4;
        challenge.currentCompleteRunsValue = row.runsOfFour;
        // Scores are left out, so a near best cannot be the cause, and the video stands in for the
        // stars.
        const ReviveVerdict verdict = judgeRevive({.lastCompletedChallengeIndex = requiredChallengeNumberForRevive,
                                                   .videoReady = true,
                                                   .challenge = &challenge});
        EXPECT_EQ(verdict.possible, row.near) << "row " << &row - cases;
        EXPECT_EQ(verdict.causeOfChallenge, row.near) << "row " << &row - cases;
    }
}

class ReviveOfferTest : public ActorsFixture {
protected:
    // The button takes no press before this much time has passed since show().
    static constexpr double growTime = 1000 + properties::reviveScreenShowTime;

    void show(ReviveVerdict verdict = {.causeNearHighscore = true}) {
        widget.show({42, verdict,
                     [this](RevivePayment payment) {
                         endings.emplace_back(payment == RevivePayment::video ? "video" : "stars");
                     },
                     [this] { endings.emplace_back("none"); }});
    }

    bool videoReady = false;
    std::vector<std::string> endings;
    // Asks for videoReady through a callback, so a test can change the answer while an offer is
    // open.
    ReviveWidget widget{toolkit, player, [this] { return videoReady; }};
};

TEST_F(ReviveOfferTest, CannotBePressedEarlyAndRunsOutAfterFourBeats) {
    show();
    wait(growTime - 100);
    EXPECT_TRUE(showsText("42"));
    press("reviveButton");
    wait(3000);
    EXPECT_TRUE(endings.empty());

    // Now 3050 ms past the growing, so this press comes too late; the next test presses at 2900
    // and is accepted.
    wait(150);
    press("reviveButton");
    wait(1000);
    EXPECT_THAT(endings, ElementsAre("none"));
    EXPECT_FALSE(widget.reviveUsed);
    EXPECT_EQ(timesSent(eventTypeSoundRevive), 8);
    EXPECT_EQ(engine.stage.numChildren(), 0);
}

TEST_F(ReviveOfferTest, KeepsThePriceThatItShowedAndEndsOnceWhenTakenAtTheLastMoment) {
    show({.causeOfChallenge = true, .causeNearHighscore = true});
    // Set after the offer is shown, so the price must stay in stars although a video has become
    // available.
    videoReady = true;
    wait(growTime + 2900);
    EXPECT_TRUE(showsText(std::to_string(starsReviveCost)));
    // With both causes given, the challenge wins: its bar is asked for and the one for the near
    // best is not shown.
    EXPECT_FALSE(find("nearBestBar"));
    press("reviveButton");
    wait(2000);

    EXPECT_THAT(endings, ElementsAre("stars"));
    EXPECT_TRUE(widget.reviveUsed);
    EXPECT_EQ(timesSent(eventTypeReviveUsed), 1);
    EXPECT_EQ(timesSent(eventTypeGenerateChallengeBar), 1);
    EXPECT_EQ(timesSent(eventTypeHideChallengeWidget), 1);
}

TEST_F(ReviveOfferTest, RevivesOnlyAfterAVideoWatchedToTheEnd) {
    videoReady = true;
    Scope ads(engine);
    Reply<VideoAnswer> reply;
    // Keeps the callback instead of answering, so that the test decides when and how the video
    // ends.
    ads.listen(eventTypeWatchVideoForReward,
               [&reply](const WatchVideoForReward& request) { reply = request.callback; });

    for (const bool failed : {true, false}) {
        player.setValue(keys::gameOverSinceLastAd, 3);
        show();
        wait(growTime + 100);
        press("reviveButton");
        // Far longer than an offer lasts; it must wait for the answer, or the second round would
        // end with none as well.
        wait(10'000);
        reply.send(events, {.failed = failed});
        // A failed video ends the offer like a refusal and leaves the count at 3; one watched to
        // the end resets it.
        EXPECT_EQ(player.getValue(keys::gameOverSinceLastAd), failed ? 3 : 0);
    }
    EXPECT_THAT(endings, ElementsAre("none", "video"));
}

} // namespace
} // namespace tombrelle::test
