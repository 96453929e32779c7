// The music of a run: short stems that start together, and start again in new variations whenever they end.
#pragma once

#include "presentation/sound/ambient_music.hpp"
#include "presentation/sound/channel_fader.hpp"
#include "presentation/sound/stem_chooser.hpp"

namespace tombrelle {

class BeatMachine {
public:
    BeatMachine(const SoundContext& context, SoundPlayer& player, AmbientMusic& ambient, Random random);

private:
    void listen();
    void preloadNextBeatmachineGroups(int count);

    void gameplayMusic();
    void playGameplayStage(bool stageChanged);
    void playPart(std::string_view name, ChannelFader& fader, Callback onEnded = {});
    void changeMusicStage();
    void updateRunScore();

    bool hasExtraLoop() const;
    bool powerupWantsExtraLoop() const;
    void powerupsExtraLoopPlay();
    void powerupsExtraLoopStop();
    void pauseGameplayMusic();
    void resumeGameplayMusic();
    void stopGameplayMusic();
    void fadeStems(double volume, double time);

    ChannelFader& stem(StemPart part) { return stems[static_cast<int>(part)]; }

    // All of it starts anew with each run.
    struct Run {
        bool gameplayAudioActivated = false;
        bool gameplayMusicMuted = false;
        bool beatMachineActive = false; // the intro is over
        bool gameplayMusicStageShouldChange = false;
        bool playHighscoreLoop = false;
        bool playingHssynth = false;
        int currentRunScore = 0;
    };

    SoundContext context;
    SoundPlayer& player;
    AmbientMusic& ambient;
    StemChooser chooser;
    std::array<ChannelFader, stemPartCount> stems;
    ChannelFader extraLoop;
    ChannelFader hssynth;
    KeptSound highscoreLoop;
    Run run;
    Scope scope;

    // Holds the starts and the restart of the current loop, so that no earlier loop can restart the music.
    Scope currentLoop;
};

} // namespace tombrelle
