/*
 * Turns game events into short sounds. The constructor registers the listeners group by group, and
 * from then on the events drive everything. Most listeners play a named sound at once, with a
 * volume or pitch taken from the event, from a fixed value or from chance. Sounds that may have to
 * end early go through KeptSound members instead, each with an event that fades it out.
 */
#include "presentation/sound/sound_effects.hpp"

#include "core/events/input_events.hpp"
#include "core/properties/sound.hpp"

#include <algorithm>

namespace tombrelle {
namespace {

// In percent, for one to twelve semitones.
constexpr std::array semitonePitchSteps{5.95,  12.25, 18.92, 25.99, 33.48, 41.42,
                                        49.83, 58.74, 68.18, 78.18, 88.77, 100.0};

constexpr double softVolume = 0.75;
constexpr double reviveFadeOutTime = 250;
constexpr int ticksPerRest = 4;

// An event that names no pitch plays the sound as recorded, at 1.
double pitchOf(const SoundTuning& tuning) {
    return tuning.pitch.value_or(1);
}

} // namespace

SoundEffects::SoundEffects(const SoundContext& context, SoundPlayer& player, Random random)
    : audio(context.audio), player(player), random(random), booster(context, player), slowMotion(context, player),
      reviveSuspense(context, player), reveal(context, player), scope(context.loop) {
    scope.listen(eventTypeFadeOutSound, [this](const FadeOutSound& request) { stopSound(request); });
    listenToRun();
    listenToPowerups();
    listenToMenu();
    listenToRewards();
}

void SoundEffects::listenToRun() {
    // Percent above the recorded pitch, so each jump lies between about 1.01 and 1.2 and repeated
    // jumps do not sound alike.
    scope.listen(eventTypeSoundCharacterJump,
                 [this] { play("characterjump", {.volume = softVolume, .pitch = randomPitch(1, 20)}); });
    scope.listen(eventTypeSoundCollect, [this] { play("starpickup", {.pitch = randomPitch(1, 30)}); });
    scope.listen(eventTypeSoundPassDottedRing, [this](const SoundVariant& ring) { passDottedRing(ring.variant); });
    // The range reaches further down than up, from half the recorded pitch to 1.2 times it.
    scope.listen(eventTypeSoundGameOver, [this] { play("gameover", {.pitch = randomPitch(-50, 20)}); });
    bind(eventTypeSoundGameOverShatter, "shatter");

    bind(eventTypeSoundRevive, "revive_heartbeat");
    // Kept, unlike the heartbeat above, because the event below has to be able to end it early.
    scope.listen(eventTypeSoundDuringRevive, [this](const SoundTuning& tuning) {
        reviveSuspense.play("revive_suspense", {.pitch = pitchOf(tuning)});
    });
    scope.listen(eventTypeFadeOutSoundDuringRevive, [this] { reviveSuspense.fadeOut(reviveFadeOutTime); });
}

void SoundEffects::listenToPowerups() {
    scope.listen(eventTypeSoundBoosterPickup,
                 [this](const SoundTuning& tuning) { booster.play("boosterpickup", {.pitch = pitchOf(tuning)}); });
    bind(eventTypeSoundBoosterJump, "bp1");
    // If the pickup sound has yet to start, this cancels it as well.
    scope.listen(eventTypeSoundBoosterFadeOut, [this] { booster.fadeOut(properties::boosterChannelFadeOutTime); });

    // Slow motion stands in for the music, so it follows the music's switch.
    scope.listen(eventTypeSoundSlowmotionPickup, [this](const SoundTuning& tuning) {
        // Of the two sounds this one is kept, so the fade-out event ends it and leaves the short
        // one to play out.
        slowMotion.play("slowmotion", {.pitch = pitchOf(tuning), .treatAsMusic = true});
        play("slowmotionin", {.treatAsMusic = true});
    });
    scope.listen(eventTypeSountSlowmotionMoveout, [this] { play("slowmotionout", {.treatAsMusic = true}); });
    scope.listen(eventTypeSoundSlowmotionFadeOut,
                 [this] { slowMotion.fadeOut(properties::goldCollectedSoundFadeOut); });

    // BeatMachine listens to this event too and brings in its extra loop, as it does for the score
    // multiplier's pickup.
    bind(eventTypeSoundStarfestPickup, "starfestpickup");
    bind(eventTypeSoundStarfestJump, "sf1");
    bind(eventTypeSoundScoreMultiplierPickup, "scoremultiplierpickup");
    bind(eventTypeSoundScoreMultiplierJump, "sm1");
}

void SoundEffects::listenToMenu() {
    // A press can ask for silence, for instance when the button brings a sound of its own.
    scope.listen(eventTypeButtonPressed, [this](const ButtonPressed& press) {
        if (press.sound)
            play("buttonpress");
    });
    bind(eventTypeSoundMainMenuMoveInOut, "swooshmenu");
    bind(eventTypeSoundMoveIn, "swooshachievement");
    bind(eventTypeSoundMoveOut, "swooshachievementreverse");
    bind(eventTypeSoundStatsMoveIn, "swooshstats");
    bind(eventTypeSoundStatsMoveOut, "swooshstatsreverse");
    bind(eventTypeSoundStatsScreenShow, "piechart");
    bind(eventTypeSoundLockedArrow, "selectlockedarrow");
    bind(eventTypeSoundUnlockedArrow, "selectunlockedarrow");
    // Volume and pitch can both come from the event; whichever is left out counts as 1.
    scope.listen(eventTypeSoundUnlockingWheel, [this](const SoundTuning& tuning) {
        play("scrollviewtick", {.volume = tuning.volume.value_or(1), .pitch = pitchOf(tuning)});
    });
}

void SoundEffects::listenToRewards() {
    // The sign of the amount picks the sound: -5 plays the one for stars going down, while 5 and
    // also 0 play the other.
    scope.listen(eventTypePlayGoldCollectedSound,
                 [this](const GoldCollected& stars) { play(stars.amount < 0 ? "starsaddeddown" : "starsaddedup"); });
    scope.listen(eventTypeSoundTick, [this] {
        // The count goes 1, 2, 3, 0, and the tick that brings it back to 0 is left silent, which
        // gives three sounds and a rest. It carries on from one series of ticks to the next.
        ticks = (ticks + 1) % ticksPerRest;
        if (ticks != 0)
            play("currencyreward");
    });
    scope.listen(eventTypeSoundReveal, [this] { reveal.play("reveal"); });
    scope.listen(eventTypeSoundRevealFade, [this] { reveal.fadeOut(Audio::defaultFadeTime); });
    bind(eventTypeCharacterUnlockRevealed, "characterunlockingreveal");
    bind(eventTypeSoundPowerupUpgraded, "powerupunlock");
    bind(eventTypeSoundRewardClaimed, "rewardclaim");
    bind(eventTypeSoundComplete1, "swooshmenu");
    bind(eventTypeSoundComplete3, "challenge3");
    bind(eventTypeSoundChallengeBarFills, "challenge1", softVolume);
    bind(eventTypeSoundChallengeBarEmpties, "challenge1inverted", softVolume);
}

// The three overloads are picked by what the event carries: nothing, a tuning or a variant. The
// listener keeps the bare pointer to the name, so it has to be a string literal or something else
// that outlives the listener.
void SoundEffects::bind(const Event<>& event, const char* name, double volume) {
    scope.listen(event, [this, name, volume] { play(name, {.volume = volume}); });
}

void SoundEffects::bind(const Event<SoundTuning>& event, const char* name) {
    scope.listen(event, [this, name](const SoundTuning& tuning) { play(name, {.pitch = pitchOf(tuning)}); });
}

// The variant counts semitones, so a sound climbs the scale as its variant grows.
void SoundEffects::bind(const Event<SoundVariant>& event, const char* name) {
    scope.listen(event, [this, name](const SoundVariant& repetition) {
        // Variant 3 reads 18.92 percent and plays at 1.1892; variant 12 plays at 2, a full octave
        // up. Anything below 1 counts as 1 and anything above 12 as 12, which keeps the index
        // inside the table.
        const int semitones = std::clamp<int>(repetition.variant, 1, semitonePitchSteps.size());
        play(name, {.pitch = 1 + semitonePitchSteps[semitones - 1] / 100});
    });
}

double SoundEffects::randomPitch(int lowestPercent, int highestPercent) {
    // Dividing by 100.0 keeps the fraction that whole numbers would lose: -30 gives 0.7 and 20
    // gives 1.2.
    return 1 + random.between(lowestPercent, highestPercent) / 100.0;
}

void SoundEffects::passDottedRing(int variant) {
    constexpr std::array<std::pair<int, int>, 3> pitchRanges{{{-30, 20}, {-40, 30}, {0, 50}}};
    // Variants count from 1 and the table from 0: variant 2 takes the range from -40 to 30, so a
    // pitch from 0.6 to 1.3. The clamp keeps other variants on the first or last range.
    const auto [lowest, highest] = pitchRanges[std::clamp<int>(variant, 1, pitchRanges.size()) - 1];
    play("passdottedring" + std::to_string(variant), {.pitch = randomPitch(lowest, highest)});
}

void SoundEffects::stopSound(const FadeOutSound& request) {
    // Channels count from 1, so the last one is included. The channels up to `soundChannelsAbove`
    // are left alone: were that 8 of 32, the fade would run over 9 to 32.
    for (int channel = properties::soundChannelsAbove + 1; channel <= properties::soundTotalAudioChannels; ++channel)
        audio.fadeOut(channel, request.time.value_or(properties::soundFadeOutTime));
}

} // namespace tombrelle
