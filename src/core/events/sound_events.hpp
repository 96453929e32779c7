// Sounds and music are only ever asked for by these events.
#pragma once

#include "engine/loop/event.hpp"

namespace tombrelle {

// The player's switches and the menu's music.
inline constexpr Event<> enableSounds{"enableSounds"};
// Carries no payload, so the event does not itself say whether the music is now on or off.
inline constexpr Event<> enableMusic{"enableMusic"};

struct PlayMusic {
    // False when left alone, so resuming where the music stopped has to be asked for.
    bool fromCurrentPosition = false;

    void describe(Fields& fields) const { fields("fromCurrentPosition", fromCurrentPosition); }
};
inline constexpr Event<PlayMusic> eventTypePlayMusic{"eventTypePlayMusic"};

struct StopMusic {
    // Absent names no channel, which a receiver can tell from channel 0. Test for presence with
    // has_value, since comparing the number with 0 would mix the two up.
    std::optional<int> channel;
    // Absent leaves the length to the receiver, while 0 is a length that the sender chose.
    std::optional<double> time;

    void describe(Fields& fields) const { fields("channel", channel)("time", time); }
};
inline constexpr Event<StopMusic> eventTypeStopMusic{"eventTypeStopMusic"};

struct FadeOutSound {
    // Optional for the same reason as the time in StopMusic, but there is no channel here, so the
    // sender cannot pick one.
    std::optional<double> time;

    void describe(Fields& fields) const { fields("time", time); }
};
inline constexpr Event<FadeOutSound> eventTypeFadeOutSound{"eventTypeFadeOutSound"};

// The music of a run.
inline constexpr Event<> eventTypeStartGameplayMusic{"eventTypeStartGameplayMusic"};
// These carry no payload: the sender cannot say which stage, position or set of sounds is meant,
// so whoever handles them has to keep that state.
inline constexpr Event<> eventTypeChangeMusicStage{"eventTypeChangeMusicStage"};
inline constexpr Event<> eventTypePauseGameplayMusic{"eventTypePauseGameplayMusic"};
inline constexpr Event<> eventTypeResumeGameplayMusic{"eventTypeResumeGameplayMusic"};
inline constexpr Event<> eventTypePowerupsExtraLoopStop{"eventTypePowerupsExtraLoopStop"};
inline constexpr Event<> stopGameplayAudio{"stopGameplayAudio"};
inline constexpr Event<> loadNextBeatmachineSounds{"loadNextBeatmachineSounds"};

// Effects that the sender may tune.
struct SoundTuning {
    // Each value is optional by itself. A sender may set the pitch and leave the volume, and an
    // empty payload asks for the effect with no tuning at all.
    std::optional<double> pitch;
    std::optional<double> volume;

    void describe(Fields& fields) const { fields("pitch", pitch)("volume", volume); }
};
// This event and those down to eventTypeSoundComplete1 share one payload type. The constant alone
// picks the effect, and the compiler will not notice when one is swapped for another.
inline constexpr Event<SoundTuning> eventTypeSoundCollect{"eventTypeSoundCollect"};
inline constexpr Event<SoundTuning> eventTypeSoundGameOverShatter{"eventTypeSoundGameOverShatter"};
inline constexpr Event<SoundTuning> eventTypeSoundBoosterPickup{"eventTypeSoundBoosterPickup"};
inline constexpr Event<SoundTuning> eventTypeSoundSlowmotionPickup{"eventTypeSoundSlowmotionPickup"};
inline constexpr Event<SoundTuning> eventTypeSoundStarfestPickup{"eventTypeSoundStarfestPickup"};
inline constexpr Event<SoundTuning> eventTypeSoundScoreMultiplierPickup{"eventTypeSoundScoreMultiplierPickup"};
inline constexpr Event<SoundTuning> eventTypeSoundDuringRevive{"eventTypeSoundDuringRevive"};
inline constexpr Event<SoundTuning> eventTypeSoundRevive{"eventTypeSoundRevive"};
inline constexpr Event<SoundTuning> eventTypeSoundLockedArrow{"eventTypeSoundLockedArrow"};
inline constexpr Event<SoundTuning> eventTypeSoundUnlockedArrow{"eventTypeSoundUnlockedArrow"};
inline constexpr Event<SoundTuning> eventTypeSoundUnlockingWheel{"eventTypeSoundUnlockingWheel"};
// Takes the sound payload like its neighbours, although its name does not say so. It is not
// eventTypeCharacterUnlocked, which carries the character's number.
inline constexpr Event<SoundTuning> eventTypeCharacterUnlockRevealed{"eventTypeCharacterUnlockRevealed"};
inline constexpr Event<SoundTuning> eventTypeSoundRewardClaimed{"eventTypeSoundRewardClaimed"};
inline constexpr Event<SoundTuning> eventTypeSoundComplete1{"eventTypeSoundComplete1"};

// Effects that climb as they repeat.
struct SoundVariant {
    // Counting starts at 1, so a receiver that uses it as an index into a list must take one off:
    // variant 1 is entry 0 and variant 3 is entry 2.
    int variant = 1; // counts the repetitions
    // Separate from the variant: the count goes out whether or not the sender also gives a pitch.
    std::optional<double> pitch;

    void describe(Fields& fields) const { fields("variant", variant)("pitch", pitch); }
};
inline constexpr Event<SoundVariant> eventTypeSoundPassDottedRing{"eventTypeSoundPassDottedRing"};
inline constexpr Event<SoundVariant> eventTypeSoundBoosterJump{"eventTypeSoundBoosterJump"};
inline constexpr Event<SoundVariant> eventTypeSoundStarfestJump{"eventTypeSoundStarfestJump"};
inline constexpr Event<SoundVariant> eventTypeSoundScoreMultiplierJump{"eventTypeSoundScoreMultiplierJump"};

struct GoldCollected {
    // The sign carries the direction: 50 is a gain and -50 a payment. Take the absolute value
    // where only the size matters.
    int amount = 0; // negative when spent

    void describe(Fields& fields) const { fields("amount", amount); }
};
inline constexpr Event<GoldCollected> eventTypePlayGoldCollectedSound{"eventTypePlayGoldCollectedSound"};

// The other effects of a run.
inline constexpr Event<> eventTypeSoundCharacterJump{"eventTypeSoundCharacterJump"};
inline constexpr Event<> eventTypeSoundGameOver{"eventTypeSoundGameOver"};
inline constexpr Event<> eventTypeSoundBoosterFadeOut{"eventTypeSoundBoosterFadeOut"};
inline constexpr Event<> eventTypeSountSlowmotionMoveout{"eventTypeSountSlowmotionMoveout"};
inline constexpr Event<> eventTypeSoundSlowmotionFadeOut{"eventTypeSoundSlowmotionFadeOut"};
// Has no time to set, unlike eventTypeFadeOutSound, so the sender cannot choose how long the fade
// lasts.
inline constexpr Event<> eventTypeFadeOutSoundDuringRevive{"eventTypeFadeOutSoundDuringRevive"};

// The other effects of the menu and its screens.
inline constexpr Event<> eventTypeSoundMainMenuMoveInOut{"eventTypeSoundMainMenuMoveInOut"};
inline constexpr Event<> eventTypeSoundMoveIn{"eventTypeSoundMoveIn"};
inline constexpr Event<> eventTypeSoundMoveOut{"eventTypeSoundMoveOut"};
inline constexpr Event<> eventTypeSoundStatsMoveIn{"eventTypeSoundStatsMoveIn"};
inline constexpr Event<> eventTypeSoundStatsMoveOut{"eventTypeSoundStatsMoveOut"};
inline constexpr Event<> eventTypeSoundStatsScreenShow{"eventTypeSoundStatsScreenShow"};
inline constexpr Event<> eventTypeSoundTick{"eventTypeSoundTick"};
inline constexpr Event<> eventTypeSoundReveal{"eventTypeSoundReveal"};
inline constexpr Event<> eventTypeSoundRevealFade{"eventTypeSoundRevealFade"};
inline constexpr Event<> eventTypeSoundPowerupUpgraded{"eventTypeSoundPowerupUpgraded"};
// Not interchangeable with eventTypeSoundComplete1: that one takes a SoundTuning, this one
// nothing, so code written for one event type does not accept the other.
inline constexpr Event<> eventTypeSoundComplete3{"eventTypeSoundComplete3"};
// Filling and emptying are two events rather than one with a flag, so a listener for both has to
// register for each.
inline constexpr Event<> eventTypeSoundChallengeBarFills{"eventTypeSoundChallengeBarFills"};
inline constexpr Event<> eventTypeSoundChallengeBarEmpties{"eventTypeSoundChallengeBarEmpties"};

} // namespace tombrelle
