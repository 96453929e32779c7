/*
 * Plays the music of a run in rounds, starting the stems, the extra loop and the high-score synth
 * together and beginning the next round when the leading one ends. gameplayMusic resets the run
 * and plays an intro, whose end calls playGameplayStage, which from then on is called again by its
 * own callback. Score and stage events set flags in `run` that the next round reads, while
 * power-ups change volumes at once. Pausing, resuming, stopping and starting a round each clear
 * `currentLoop` first, which keeps two chains of rounds from running side by side.
 */
#include "presentation/sound/beat_machine.hpp"

#include "core/events/run_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/sound.hpp"

namespace tombrelle {
namespace {

using properties::beatMachineChannels;

constexpr double runStartFadeTime = 500;
constexpr double crossFadeTime = 1000;
constexpr int landingsOfSuspense = 5; // how far short of the best score its loop joins

} // namespace

BeatMachine::BeatMachine(const SoundContext& context, SoundPlayer& player, AmbientMusic& ambient, Random random)
    : context(context), player(player), ambient(ambient), chooser(random), stems{{{context, beatMachineChannels[0]},
                                                                                  {context, beatMachineChannels[1]},
                                                                                  {context, beatMachineChannels[2]},
                                                                                  {context, beatMachineChannels[3]}}},
      extraLoop(context, properties::beatMachineExtraLoopChannel),
      hssynth(context, properties::beatMachineHssynthChannel), highscoreLoop(context, player), scope(context.loop),
      currentLoop(context.loop) {
    preloadNextBeatmachineGroups(properties::preloadBeatmachineStagesCount);
    listen();
}

void BeatMachine::listen() {
    scope.listen(enableMusic, [this] { preloadNextBeatmachineGroups(properties::preloadBeatmachineStagesCount); });
    scope.listen(loadNextBeatmachineSounds, [this] { preloadNextBeatmachineGroups(1); });
    scope.listen(eventTypeStartGameplayMusic, [this] { gameplayMusic(); });
    scope.listen(eventTypeChangeMusicStage, [this] { changeMusicStage(); });
    scope.listen(eventTypeScoreUp, [this] { updateRunScore(); });
    scope.listen(eventTypeSoundStarfestPickup, [this] { powerupsExtraLoopPlay(); });
    scope.listen(eventTypeSoundScoreMultiplierPickup, [this] { powerupsExtraLoopPlay(); });
    scope.listen(eventTypePowerupsExtraLoopStop, [this] { powerupsExtraLoopStop(); });
    scope.listen(eventTypePauseGameplayMusic, [this] { pauseGameplayMusic(); });
    scope.listen(eventTypeResumeGameplayMusic, [this] { resumeGameplayMusic(); });
    scope.listen(stopGameplayAudio, [this] { stopGameplayMusic(); });
}

void BeatMachine::preloadNextBeatmachineGroups(int count) {
    // With the music off no group is taken from the chooser, so none is used up before enableMusic
    // asks again.
    for (int group = 0; group < count && player.isMusicOn(); ++group)
        for (const std::string& name : chooser.takeNextGroup())
            player.load(name);
}

void BeatMachine::gameplayMusic() {
    context.audio.fadeOutAll(runStartFadeTime);
    // The fade above deals with channels; this also drops the intro's callback, which could
    // otherwise start the menu's loop in the middle of the run.
    ambient.giveWay(runStartFadeTime);
    currentLoop.clear();
    // With the music off at this point `gameplayAudioActivated` stays false for the whole run, so
    // switching it on later brings no rounds before the next run.
    run = {.gameplayAudioActivated = player.isMusicOn()};
    if (!run.gameplayAudioActivated)
        return;

    chooser.startRun();
    if (hasExtraLoop())
        player.load("extraloop"); // it joins the first loop, which has no time to read it
    // Volumes have to be set before the first start, because playPart leaves them to the faders.
    fadeStems(1, 0);
    extraLoop.set(0);
    hssynth.set(0);
    // The intro borrows the drums' channel. If a power-up is active when it ends, the stems are
    // silenced at once, as the first round opens with the extra loop in front.
    playPart("start_intro", stem(StemPart::drums), [this] {
        if (powerupWantsExtraLoop())
            fadeStems(0, 0);
        playGameplayStage(true);
    });
}

void BeatMachine::playGameplayStage(bool stageChanged) {
    if (!run.gameplayAudioActivated || run.gameplayMusicMuted || !player.isMusicOn())
        return;
    run.beatMachineActive = true;
    run.gameplayMusicStageShouldChange = false;
    currentLoop.clear();

    // The loop that is heard decides when the next one starts.
    const Callback restart = [this] { playGameplayStage(run.gameplayMusicStageShouldChange); };
    // Just one part gets the restart: the extra loop while a power-up wants it, otherwise the
    // drums. The choice holds for the round, even if the power-up ends before it does.
    const bool extraLoopLeads = powerupWantsExtraLoop();
    if (hasExtraLoop()) {
        // After a pickup in the last round the goal is already 1, so a fade still under way goes
        // on. If the power-up came during the intro the goal is still 0, and the volume jumps to
        // 1.
        extraLoop.ensure(extraLoopLeads ? 1 : 0);
        playPart("extraloop", extraLoop, extraLoopLeads ? restart : Callback());
    }

    const StemChooser::Loop names = chooser.chooseLoop(stageChanged);
    for (int part = 0; part < stemPartCount; ++part) {
        const bool leads = static_cast<StemPart>(part) == StemPart::drums && !extraLoopLeads;
        if (!names[part].empty())
            playPart(names[part], stems[part], leads ? restart : Callback());
    }

    // It always plays along, in silence until it is wanted, so that it comes in on the beat.
    playPart("hssynth1", hssynth);
    // The flag stays set until the next run, so the high-score loop is started again in each
    // further round.
    if (run.playHighscoreLoop)
        highscoreLoop.play("highscoreloop", {.treatAsMusic = true});
}

void BeatMachine::playPart(std::string_view name, ChannelFader& fader, Callback onEnded) {
    // The sound must not set a volume of its own: carryOn gives the channel its goal, or the rest
    // of its fade, as soon as the sound has started. Starting within `currentLoop` lets a clear
    // drop the callback.
    player.sound(currentLoop, name,
                 {.channel = fader.channel,
                  .treatAsMusic = true,
                  .dontSetVolume = true,
                  .callback = std::move(onEnded),
                  .channelCallback = [&fader](int) { fader.carryOn(); }});
}

void BeatMachine::changeMusicStage() {
    // The chooser moves on even when no music plays; the steps below the next check are for music
    // that is heard.
    chooser.nextStage();
    // Read now, rather than in the middle of a loop, where a frame has nothing else to do.
    for (const std::string_view name : chooser.stemsBeyondGroups())
        if (player.isMusicOn())
            player.load(name);
    if (!run.gameplayAudioActivated || run.gameplayMusicMuted)
        return;
    chooser.alternateBass();
    // The running loop is not cut. Its restart passes this flag on as `stageChanged`.
    run.gameplayMusicStageShouldChange = true;
}

void BeatMachine::updateRunScore() {
    if (!player.isMusicOn())
        return;
    ++run.currentRunScore;
    const int best = context.player.getBestScore();
    if (best <= properties::minimumScoreForHighscoreLoop)
        return;
    // With a best score of 40, reaching 35 sets the flag, and the loop joins at the next round.
    // The score rises by one at a time, so the equality cannot be jumped over.
    if (run.currentRunScore + landingsOfSuspense == best)
        run.playHighscoreLoop = true;
    // At a best score of 40 this comes true at 41. If the intro is still playing then, a later
    // point makes the change, which an equality would miss.
    if (run.currentRunScore > best && !run.playingHssynth && run.beatMachineActive) {
        run.playingHssynth = true;
        hssynth.fade(1, crossFadeTime);
        stem(StemPart::synth1).fade(0, crossFadeTime);
    }
}

// Like the high-score synth it plays along in silence, once the player owns a power-up that can call for it.
bool BeatMachine::hasExtraLoop() const {
    return context.player.powerupLevel(PowerupId::starFest) > 0 ||
           context.player.powerupLevel(PowerupId::scoreMultiplier) > 0;
}

bool BeatMachine::powerupWantsExtraLoop() const {
    const std::optional<PowerupId> active = context.run.activePowerup;
    return hasExtraLoop() && (active == PowerupId::starFest || active == PowerupId::scoreMultiplier);
}

void BeatMachine::powerupsExtraLoopPlay() {
    // A pickup during the intro is not lost: the intro's end and the first round both ask
    // powerupWantsExtraLoop.
    if (!run.beatMachineActive)
        return;
    extraLoop.fade(1, crossFadeTime);
    fadeStems(0, crossFadeTime);
}

void BeatMachine::powerupsExtraLoopStop() {
    extraLoop.fade(0, crossFadeTime);
    // After the end of a run the stems stay down instead of swelling up again.
    if (!context.run.gameOver)
        fadeStems(1, crossFadeTime);
}

void BeatMachine::pauseGameplayMusic() {
    run.gameplayMusicMuted = true;
    // Cleared before the fades, so that a stem that ends meanwhile does not start a new round.
    currentLoop.clear();
    for (const ChannelFader& fader : stems)
        context.audio.fadeOut(fader.channel, properties::goldCollectedMusicFadeOut);
}

void BeatMachine::resumeGameplayMusic() {
    // Has to come before playGameplayStage, which returns at once while the music is muted.
    run.gameplayMusicMuted = false;
    if (!run.gameplayAudioActivated)
        return;

    // What is left of the last loop would be off the new beat.
    highscoreLoop.fadeOut(properties::goldCollectedMusicFadeOut);
    for (const ChannelFader& fader : stems)
        context.audio.stop(fader.channel);
    // Down to silence first, so that the fade in starts from zero. The faders remember it, and the
    // round started below picks it up on its new sounds.
    fadeStems(0, 0);
    fadeStems(1, properties::goldCollectedMusicFadeIn);
    playGameplayStage(true);
}

void BeatMachine::stopGameplayMusic() {
    // The flag and the scope go first, so that nothing ended by stopAll can start another round.
    // The menu's intro comes last, or stopAll would silence it too.
    run.gameplayAudioActivated = false;
    currentLoop.clear();
    highscoreLoop.fadeOut(0);
    context.audio.stopAll();
    ambient.comeBack();
}

void BeatMachine::fadeStems(double volume, double time) {
    for (ChannelFader& fader : stems)
        fader.fade(volume, time);
}

} // namespace tombrelle
