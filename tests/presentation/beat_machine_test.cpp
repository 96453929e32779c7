/*
 * Plays the layered music of a run on the recording device and checks which loops start, when, and
 * how loud their channels are. Events start, pause and end the run, and the tests then read either
 * the names started in a stretch of time or the loudness of a channel. Sounds last 4000 ms here,
 * so the waits are counted in loops. Most checks rely on startRun leaving the clock shortly after
 * a loop has begun, which puts one loop start in each following stretch of 4000 ms.
 */
#include "core/events/run_events.hpp"
#include "core/properties/sound.hpp"
#include "presentation/sound_fixture.hpp"

#include <set>

namespace tombrelle::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int drums = properties::beatMachineChannels[0];
constexpr int synth = properties::beatMachineChannels[2];
constexpr int extraLoop = properties::beatMachineExtraLoopChannel;

// Effects are switched off before the launch, so the recorded names hold music only, even when an
// event would also play an effect.
struct Beats : SoundFixture {
    Beats() {
        player.setValue(keys::sound, false);
        launch();
    }

    // Ends a moment into the first loop.
    void startRun() {
        // The intro lasts 4000 ms and the two waits add up to 4100, which leaves the clock 100 ms
        // into the first loop.
        events.dispatch(eventTypeStartGameplayMusic);
        EXPECT_THAT(heardIn(100), ElementsAre("start_intro"));
        wait(soundLength);
    }
    std::vector<std::string> nextLoop() { return heardIn(soundLength); }

    void unlockStarFest() { player.editValue(keys::powerupsUnlockedData)[PowerupId::starFest] = 1; }
    void startStarFest() {
        // The flag is set before the event goes out, so that listeners already find the power-up
        // active; endStarFest clears it first for the same reason.
        runFlags.activePowerup = PowerupId::starFest;
        events.dispatch(eventTypeSoundStarfestPickup);
    }
    void endStarFest() {
        runFlags.activePowerup.reset();
        events.dispatch(eventTypePowerupsExtraLoopStop);
    }
    void land(int times) {
        for (int landing = 0; landing < times; ++landing)
            events.dispatch(eventTypeScoreUp);
    }
};

TEST_F(Beats, StagesChangeWithTheNextLoopAndTheMenuMusicFollowsTheRun) {
    startRun();
    EXPECT_THAT(nextLoop(), ElementsAre("stage_0_30_var_1_cc_drums", "stage_0_30_var_1_cc_bass",
                                        "stage_0_30_var_1_cc_synth_1", "hssynth1"));
    // Requests from the menu during a run must not disturb it: after twelve of them the next stage
    // still opens with variant 1.
    for (int menu = 0; menu < 12; ++menu)
        events.dispatch(loadNextBeatmachineSounds);
    events.dispatch(eventTypeChangeMusicStage);
    EXPECT_THAT(nextLoop(), ElementsAre("stage_30_60_var_1_cc_drums", "stage_30_60_var_1_cc_bass",
                                        "stage_30_60_var_1_cc_synth_1", "hssynth1"));
    events.dispatch(eventTypeChangeMusicStage);
    // The bass opens this stage with variant 2 and plays variant 1 in the following loop, so
    // variants change from loop to loop within a stage.
    EXPECT_THAT(nextLoop(), ElementsAre("stage_60_inf_var_1_cc_drums", "stage_60_inf_var_2_cc_bass",
                                        "stage_60_inf_var_1_cc_synth_1", "hssynth1"));
    EXPECT_THAT(nextLoop(), Contains("stage_60_inf_var_1_cc_bass"));

    events.dispatch(stopGameplayAudio);
    // In 12000 ms the intro and the loop each start once; the loop goes on repeating without a new
    // start.
    EXPECT_THAT(heardIn(3 * soundLength), ElementsAre("ambientintro", "ambientloop"));
    EXPECT_EQ(loudness(properties::audioMusicChannel), 1);
}

TEST_F(Beats, EveryLoopStartsInOneFrameAsTheLastEndsAndAllStemsGetTheirTurn) {
    for (int menu = 0; menu < 9; ++menu)
        events.dispatch(loadNextBeatmachineSounds);
    startRun();
    // startRun has just passed the start of the first loop, so the latest recorded start gives the
    // frame from which the others are measured.
    const int firstFrame = audioDevice.starts.back().frame;
    audioDevice.starts.clear();
    for (int stage = 0; stage < 3; ++stage) {
        wait(30 * soundLength);
        events.dispatch(eventTypeChangeMusicStage);
    }
    std::set<std::string> stems;
    for (const auto& start : audioDevice.starts) {
        // 240 frames are one loop of 4000 ms at 60 frames a second; a start that came even one
        // frame late would leave a remainder.
        EXPECT_EQ((start.frame - firstFrame) % 240, 0) << start.name;
        if (start.name.starts_with("stage"))
            stems.insert(start.name);
    }
    // The set counts a stem once however often it returns in the 90 loops, 30 for each stage.
    EXPECT_THAT(stems, SizeIs(37));
    EXPECT_THAT(stems, Not(Contains("stage_60_inf_var_1_cc_synth_2")));
}

TEST_F(Beats, TheBestScoreBringsItsLoopAndThenItsSynthForOneRun) {
    player.setValue(keys::bestScore, 40);
    startRun();
    // 34 landings stay short of the best score of 40, 6 more equal it and bring the loop, and the
    // 41st beats it and swaps the synths.
    land(34);
    EXPECT_THAT(nextLoop(), Not(Contains("highscoreloop")));
    land(6);
    EXPECT_THAT(nextLoop(), Contains("highscoreloop"));
    // The channel may well be playing: loudness gives 0 for a silent channel as well as for an
    // idle one.
    EXPECT_EQ(loudness(properties::beatMachineHssynthChannel), 0);
    land(1);
    nextLoop();
    EXPECT_EQ(loudness(properties::beatMachineHssynthChannel), 1);
    EXPECT_EQ(loudness(synth), 0);

    events.dispatch(stopGameplayAudio);
    startRun();
    EXPECT_THAT(nextLoop(), SizeIs(4));
    EXPECT_EQ(loudness(properties::beatMachineHssynthChannel), 0);
    EXPECT_EQ(loudness(synth), 1);
}

TEST_F(Beats, CrossFadesFinishAlsoWhenANewLoopStartsInTheMiddle) {
    unlockStarFest();
    startRun();
    // 100 + 3600 ms puts the pickup 300 ms before the next loop, so that loop starts in the middle
    // of the cross-fade. The end of the power-up falls at the same point one loop later.
    wait(soundLength - 400);
    startStarFest();
    nextLoop();
    EXPECT_EQ(loudness(extraLoop), 1);
    EXPECT_EQ(loudness(drums), 0);
    endStarFest();
    nextLoop();
    EXPECT_EQ(loudness(extraLoop), 0);
    EXPECT_EQ(loudness(drums), 1);
}

TEST_F(Beats, APickupDuringTheIntroOpensWithTheExtraLoop) {
    unlockStarFest();
    events.dispatch(eventTypeStartGameplayMusic);
    startStarFest();
    wait(2000);
    // Halfway through the intro the drums channel is still at full volume; the change has to wait
    // for the first loop.
    EXPECT_EQ(loudness(drums), 1);
    nextLoop();
    EXPECT_EQ(loudness(extraLoop), 1);
    EXPECT_EQ(loudness(drums), 0);
}

TEST_F(Beats, AResumeStartsOneLoopWhateverStillPlays) {
    unlockStarFest();
    startRun();
    // The pauses run from no time at all to 9000 ms, longer than a whole loop, so the resume meets
    // old loops in different states.
    for (const double pause : {0, 100, 2000, 9000}) {
        startStarFest();
        nextLoop();
        runFlags.gameOver = true;
        endStarFest();
        events.dispatch(eventTypePauseGameplayMusic);
        EXPECT_THAT(heardIn(pause), IsEmpty());
        events.dispatch(eventTypeResumeGameplayMusic);
        runFlags.gameOver = false;
        EXPECT_THAT(heardIn(50), SizeIs(5));
        EXPECT_LT(loudness(drums), 0.2);
        // 50 + 3900 ms ends 50 ms before the next loop is due, so a start heard here would be a
        // second, doubled loop.
        EXPECT_THAT(heardIn(soundLength - 100), IsEmpty());
        EXPECT_EQ(loudness(drums), 1);
    }
}

TEST_F(Beats, ALoopThatIsAboutToStartIsDroppedByTheEndOfTheRun) {
    startRun();
    // No time passes between the resume and the stop, so the resumed loop is still waiting to
    // start when the run ends.
    events.dispatch(eventTypeResumeGameplayMusic);
    events.dispatch(stopGameplayAudio);
    EXPECT_THAT(heardIn(100), ElementsAre("ambientintro"));
    startRun();
    EXPECT_EQ(loudness(properties::audioMusicChannel), 0);
}

TEST_F(Beats, SwitchingTheMusicOffEndsTheLoops) {
    startRun();
    player.setValue(keys::music, false);
    events.dispatch(eventTypeStopMusic);
    EXPECT_THAT(heardIn(3 * soundLength), IsEmpty());
    // With music on, these two events would start the menu music and the intro; switched off, both
    // must stay silent.
    events.dispatch(stopGameplayAudio);
    events.dispatch(eventTypeStartGameplayMusic);
    EXPECT_THAT(heardIn(3 * soundLength), IsEmpty());
}

} // namespace
} // namespace tombrelle::test
