// The challenges on a stage of their own. Tests stand in for the board and the menu by sending their events.
#pragma once

#include "core/events/menu_events.hpp"
#include "core/events/run_events.hpp"
#include "progression/challenges/challenges.hpp"
#include "support/recording_dialogs.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {

// Members are destroyed in reverse order, so `challenges` goes before the flags and dialogs it was
// built with; keep it declared below them.
class ChallengesFixture : public testing::Test, public TestToolkit {
public:
    ChallengesFixture() {
        // Counts events by name, so `sent[name]` reads 0 for one that was not sent. The keys are
        // views that own no characters, so the names must outlive the map.
        events.observe([this](const SentEvent& event) { ++sent[event.name]; });
    }
    // The observer writes to `sent`, which is destroyed before the toolkit's `events`, so an empty
    // observer takes its place first.
    ~ChallengesFixture() override { events.observe({}); }

    // As at a launch, with whatever the profile holds.
    void launch() {
        challenges.reset();
        flags = {};
        const auto startCrossPromo = [this] { services.cpsInitialized = true; };
        challenges.emplace(toolkit, LadderNeeds{engine, player, language, flags, run, services, startCrossPromo}, menu,
                           dialogs);
        challenges->loadChallengeData();
    }

    void launchAt(int challengeNumber) {
        // `launchAt(5)` stores 4 as the last completed challenge and drops the progress record, so
        // nothing half done is carried into the launch.
        player.setValue(keys::lastTaskCompleted, challengeNumber - 1);
        player.removeValue(keys::currentChallengeProgressOpt);
        launch();
    }

    void earn(int points, int stars = 0) {
        run.inGame = true;
        // Stars go out one event each and ahead of the points: `earn(300, 2)` sends two star
        // events, then one score event of 300.
        for (int star = 0; star < stars; ++star)
            events.dispatch(eventTypeStarsEarned);
        events.dispatch(eventTypeScoreEarned, {.value = points});
    }

    // `run.inGame` is cleared when the challenges let the board go on.
    void endRun() {
        events.dispatch(eventTypeRunOver);
        events.dispatch(showChallengeCompletedPopup, {.callback = [this] { run.inGame = false; }});
    }

    void showBar() {
        events.dispatch(eventTypeGenerateChallengeBar, {.showIt = true, .withPreviousChallenge = true});
        wait(properties::HUDTransitionTime + 50);
    }

    // Answers the newest alert. One must have been shown, since `back()` on an empty list is
    // undefined.
    void answer(int button) { callIfSet(dialogs.alerts.back().onAnswer, button); }

    ChallengeProgress record() const { return player.getValue(keys::currentChallengeProgressOpt).value(); }
    int index() const { return player.getValue(keys::lastCompletedChallengeIndex); }
    int stars() const { return player.getValue(keys::currencyCounter); }

    std::map<std::string_view, int> sent;
    ChallengeFlags flags;
    RunFlags run;
    MenuFlags menu;
    ServiceFlags services{.IAP_CAN_BE_USED = true};
    RecordingDialogs dialogs;
    std::optional<Challenges> challenges;
    Scope scope{engine};
};

} // namespace tombrelle::test
