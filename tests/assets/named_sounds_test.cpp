/*
 * Launches the game once for each operating system, makes it ask for its sounds, and expects the
 * audio device to have missed none of them. The requests go through the event dispatcher, as
 * single effects first and then as a simulated run with music. The fixture's device, player and
 * run flags carry the state that decides which sounds are asked for.
 */
#include "core/events/input_events.hpp"
#include "core/events/run_events.hpp"
#include "presentation/sound_fixture.hpp"

namespace tombrelle::test {
namespace {

using testing::IsEmpty;

struct NamedSounds : SoundFixture {
    // Asks for every effect, with each variant that has its own file.
    void playEveryEffect() {
        // Dispatches its arguments one by one, in the order given. Events that carry a value are
        // sent separately below.
        const auto send = [&](const auto&... event) { (events.dispatch(event), ...); };
        send(eventTypeButtonPressed, eventTypeSoundTick, eventTypeSoundCollect, eventTypeSoundCharacterJump,
             eventTypeSoundGameOver, eventTypeSoundGameOverShatter, eventTypeSoundBoosterPickup,
             eventTypeSoundBoosterJump, eventTypeSoundSlowmotionPickup, eventTypeSountSlowmotionMoveout,
             eventTypeSoundStarfestJump, eventTypeSoundScoreMultiplierPickup, eventTypeSoundScoreMultiplierJump,
             eventTypeSoundDuringRevive, eventTypeSoundRevive, eventTypeSoundMainMenuMoveInOut, eventTypeSoundMoveIn,
             eventTypeSoundMoveOut, eventTypeSoundStatsMoveIn, eventTypeSoundStatsMoveOut,
             eventTypeSoundStatsScreenShow, eventTypeSoundLockedArrow, eventTypeSoundUnlockedArrow,
             eventTypeSoundUnlockingWheel, eventTypeSoundReveal, eventTypeCharacterUnlockRevealed,
             eventTypeSoundPowerupUpgraded, eventTypeSoundRewardClaimed, eventTypeSoundComplete1,
             eventTypeSoundComplete3, eventTypeSoundChallengeBarFills, eventTypeSoundChallengeBarEmpties);
        for (const int amount : {-1, 1})
            events.dispatch(eventTypePlayGoldCollectedSound, {.amount = amount});
        for (int ring = 1; ring <= 4; ++ring)
            events.dispatch(eventTypeSoundPassDottedRing, {.variant = ring});
        // Lets the effects start, then silences them so that the run begins with nothing playing.
        wait(100);
        engine.audio.stopAll();
    }

    // A run through all three stages, past the best score, with a star fest, and back to the menu.
    void playARun() {
        // The run goes up to 70, so it passes this best score at 41, in the middle of the second
        // stage.
        player.setValue(keys::bestScore, 40);
        player.editValue(keys::powerupsUnlockedData)[PowerupId::starFest] = 1;
        events.dispatch(eventTypeStartGameplayMusic);
        wait(soundLength);
        for (int score = 1; score <= 70; ++score) {
            events.dispatch(eventTypeScoreUp, {.score = score});
            if (score == 30 || score == 60)
                events.dispatch(eventTypeChangeMusicStage);
            // Four points last one sound length. The stages thus get 30, 30 and 10 points, or 7.5,
            // 7.5 and 2.5 lengths.
            wait(soundLength / 4);
        }
        runFlags.activePowerup = PowerupId::starFest;
        events.dispatch(eventTypeSoundStarfestPickup);
        wait(soundLength);
        events.dispatch(stopGameplayAudio);
        wait(soundLength);
    }
};

TEST_F(NamedSounds, EverySoundThatTheGameCanAskForIsBakedForEachSystem) {
    for (const OperatingSystem system : {OperatingSystem::iOS, OperatingSystem::android}) {
        device.system = system;
        // Cleared so that a sound missing on one system is not reported again for the next.
        audioDevice.missing.clear();
        launch();
        for (int group = 1; group <= 12; ++group)
            events.dispatch(loadNextBeatmachineSounds);
        playEveryEffect();
        playARun();
        EXPECT_THAT(audioDevice.missing, IsEmpty());
        EXPECT_FALSE(audioDevice.starts.empty());
    }
}

} // namespace
} // namespace tombrelle::test
