/*
 * Sends sound events to the whole audio system, or sounds to a player of its own, and checks what
 * starts on the recording device, on which channel, at what pitch and how loud. Starts are
 * recorded as time passes, so each check waits a little after the event. Settings are stored
 * before the event that makes the system act on them. The later tests concern what must not
 * happen: a fade, a loop or a callback reaching a sound that it does not belong to.
 */
#include "core/events/input_events.hpp"
#include "core/properties/sound.hpp"
#include "presentation/sound_fixture.hpp"

namespace tombrelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int musicChannel = properties::audioMusicChannel;

struct Sounds : SoundFixture {
    Sounds() { launch(); }
};

TEST_F(Sounds, EveryEffectHasItsFileOnBothPlatformsAndStaysOffTheFixedChannels) {
    for (const OperatingSystem system : {OperatingSystem::iOS, OperatingSystem::android}) {
        device.system = system;
        // Builds the audio system anew, so that it loads its sounds for the platform just set.
        launch();
        const auto expectSounds = [&](const auto&... sent) {
            const auto expectSound = [&](const auto& event) {
                events.dispatch(event);
                // A failed assertion leaves only this inner function, so the remaining events are
                // still tried. It also guards the access to the first start below.
                ASSERT_THAT(heardIn(50), SizeIs(1)) << event.name;
                EXPECT_GT(audioDevice.starts[0].voice, properties::soundChannelsAbove);
                // Frees the channels for the next event, since each sound would otherwise go on
                // for 4000 ms.
                engine.audio.stopAll();
            };
            (expectSound(sent), ...);
        };
        expectSounds(eventTypeButtonPressed, eventTypePlayGoldCollectedSound, eventTypeSoundTick, eventTypeSoundCollect,
                     eventTypeSoundCharacterJump, eventTypeSoundGameOver, eventTypeSoundGameOverShatter,
                     eventTypeSoundPassDottedRing, eventTypeSoundBoosterPickup, eventTypeSoundBoosterJump,
                     eventTypeSountSlowmotionMoveout, eventTypeSoundStarfestPickup, eventTypeSoundStarfestJump,
                     eventTypeSoundScoreMultiplierPickup, eventTypeSoundScoreMultiplierJump, eventTypeSoundDuringRevive,
                     eventTypeSoundRevive, eventTypeSoundMainMenuMoveInOut, eventTypeSoundMoveIn, eventTypeSoundMoveOut,
                     eventTypeSoundStatsMoveIn, eventTypeSoundStatsMoveOut, eventTypeSoundStatsScreenShow,
                     eventTypeSoundLockedArrow, eventTypeSoundUnlockedArrow, eventTypeSoundUnlockingWheel,
                     eventTypeSoundReveal, eventTypeCharacterUnlockRevealed, eventTypeSoundPowerupUpgraded,
                     eventTypeSoundRewardClaimed, eventTypeSoundComplete1, eventTypeSoundComplete3,
                     eventTypeSoundChallengeBarFills, eventTypeSoundChallengeBarEmpties);
    }
}

TEST_F(Sounds, EffectsAndMusicFollowTheirOwnSwitches) {
    // Sends one event that follows the sound switch and one that follows the music switch. Audio
    // from elsewhere silences the second even when music is on, but not the first.
    const auto heard = [&](bool sound, bool music, bool otherAudio) {
        player.setValue(keys::sound, sound);
        player.setValue(keys::music, music);
        audioFlags.otherAudioIsPlaying = otherAudio;
        events.dispatch(eventTypeSoundGameOver);
        events.dispatch(eventTypeSoundSlowmotionPickup);
        return heardIn(50);
    };
    EXPECT_THAT(heard(false, true, false), ElementsAre("slowmotion", "slowmotionin"));
    EXPECT_THAT(heard(true, false, false), ElementsAre("gameover"));
    EXPECT_THAT(heard(true, true, true), ElementsAre("gameover"));
}

TEST_F(Sounds, RepetitionsClimbAnOctaveAndAreLimited) {
    for (const int variant : {1, 7, 15, 15, 15, 15})
        events.dispatch(eventTypeSoundBoosterJump, {.variant = variant});
    // Six are asked for at once and only the permitted number starts; the wait lets them end,
    // after which the same effect plays again.
    ASSERT_THAT(heardIn(soundLength + 50), SizeIs(properties::maxSoundsOfSameType));
    // Variant 1 is about one semitone up. Variant 15 would be past the octave at that rate, yet it
    // plays at exactly double pitch.
    EXPECT_DOUBLE_EQ(audioDevice.starts[0].playback.pitch, 1.0595);
    EXPECT_DOUBLE_EQ(audioDevice.starts[2].playback.pitch, 2);
    events.dispatch(eventTypeSoundBoosterJump);
    EXPECT_THAT(heardIn(50), SizeIs(1));

    for (int tick = 1; tick <= 4; ++tick) {
        events.dispatch(eventTypeSoundTick);
        // The ticks come 50 ms apart while each lasts 4000, so three are still sounding when the
        // fourth is refused.
        EXPECT_THAT(heardIn(50), SizeIs(tick == 4 ? 0 : 1));
    }
}

TEST_F(Sounds, AFadeReachesItsOwnSoundAndNoLaterOneOnThatChannel) {
    // The first channel above the fixed ones, where the pickup sound is expected to land.
    constexpr int channel = properties::soundChannelsAbove + 1;
    // After 50 ms the pickup still holds the channel and the fade silences it. After 4050 ms it
    // has ended and the next sound has the channel, so a late fade must leave that at full volume.
    for (const double pause : {50.0, soundLength + 50}) {
        events.dispatch(eventTypeSoundBoosterPickup);
        wait(pause);
        events.dispatch(eventTypeSoundComplete3);
        wait(50);
        events.dispatch(eventTypeSoundBoosterFadeOut);
        wait(properties::boosterChannelFadeOutTime);
        EXPECT_EQ(loudness(channel), pause < soundLength ? 0 : 1);
    }
}

TEST_F(Sounds, MusicSwitchedOffStaysOffAndComesBackOnce) {
    const auto switchMusic = [&](bool on) {
        player.setValue(keys::music, on);
        on ? events.dispatch(eventTypePlayMusic) : events.dispatch(eventTypeStopMusic);
    };
    for (const OperatingSystem system : {OperatingSystem::iOS, OperatingSystem::android}) {
        device.system = system;
        launch();
        switchMusic(true);
        // At 10000 ms the intro is long over and the loop is playing.
        wait(2.5 * soundLength);
        EXPECT_EQ(loudness(musicChannel), 1);

        switchMusic(false);
        wait(100);
        switchMusic(true);
        // Switching back after 100 ms starts nothing new: the music already there returns to full
        // volume.
        EXPECT_THAT(heardIn(1000), IsEmpty());
        EXPECT_EQ(loudness(musicChannel), 1);

        events.dispatch(stopGameplayAudio);
        EXPECT_THAT(heardIn(100), ElementsAre("ambientintro"));
        // The intro has only just begun, so its loop must not follow later, when the intro would
        // have ended.
        switchMusic(false);
        wait(properties::musicFadeOutTime);
        for (int channel = 1; channel <= audioChannelCount; ++channel)
            EXPECT_EQ(loudness(channel), 0);
        EXPECT_THAT(heardIn(3 * soundLength), IsEmpty());
    }
}

// Starts wait in slots that are used again, so what a slot last held must never reach the next sound's owner.
TEST_F(Sounds, ASoundCallsBackItsOwnerOnlyWhileBothItsOwnerAndThePlayerLive) {
    enum class Drop { nothing, ownerBeforeStart, ownerWhilePlaying, player };
    for (const Drop drop : {Drop::nothing, Drop::ownerBeforeStart, Drop::ownerWhilePlaying, Drop::player}) {
        // A player separate from the fixture's, held in an optional so that one case can destroy
        // it while its sounds play.
        std::optional<SoundPlayer> sounds(std::in_place,
                                          SoundContext{engine, engine.audio, player, device, runFlags, audioFlags});
        Scope owner(engine);
        int channel = -1;
        int endings = 0;
        // Two sounds at once occupy two slots, so a normal run counts two endings.
        for (int round = 0; round < 2; ++round)
            sounds->sound(owner, "starpickup",
                          {.callback = [&] { ++endings; }, .channelCallback = [&](int given) { channel = given; }});
        // No time has passed since the request, so the sounds are still waiting; clearing their
        // owner now must keep them from starting, and the channel stays -1.
        if (drop == Drop::ownerBeforeStart)
            owner.clear();
        wait(50);
        EXPECT_EQ(channel > 0, drop != Drop::ownerBeforeStart) << static_cast<int>(drop);
        // The channel is tested first, so the engine is not asked about -1.
        EXPECT_EQ(channel > 0 && engine.audio.isPlaying(channel), drop != Drop::ownerBeforeStart);
        if (drop == Drop::ownerWhilePlaying)
            owner.clear();
        // The owner still lives here, yet no ending may reach it once the player is gone.
        if (drop == Drop::player)
            sounds.reset();
        wait(soundLength + 50);
        EXPECT_EQ(endings, drop == Drop::nothing ? 2 : 0) << static_cast<int>(drop);

        // The slots serve the next owner as new.
        if (sounds) {
            Scope next(engine);
            sounds->sound(next, "starpickup", {.callback = [&] { endings += 10; }});
            wait(soundLength + 100);
            // The new owner adds 10 exactly once: 2 + 10 after a normal run, 0 + 10 after a
            // dropped owner. A callback left over in a slot would add to that.
            EXPECT_EQ(endings, drop == Drop::nothing ? 12 : 10) << static_cast<int>(drop);
        }
    }
}

} // namespace
} // namespace tombrelle::test
