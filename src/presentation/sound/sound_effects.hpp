// Which effect answers which event.
#pragma once

#include "core/events/sound_events.hpp"
#include "engine/random.hpp"
#include "presentation/sound/kept_sound.hpp"

namespace tombrelle {

class SoundEffects {
public:
    SoundEffects(const SoundContext& context, SoundPlayer& player, Random random);

private:
    void listenToRun();
    void listenToPowerups();
    void listenToMenu();
    void listenToRewards();

    void play(const std::string& name, SoundOptions options = {}) { player.sound(scope, name, std::move(options)); }

    // The event plays the sound: as it is, at the sender's pitch, or a semitone higher with each repetition.
    void bind(const Event<>& event, const char* name, double volume = 1);
    void bind(const Event<SoundTuning>& event, const char* name);
    void bind(const Event<SoundVariant>& event, const char* name);

    double randomPitch(int lowestPercent, int highestPercent);
    void passDottedRing(int variant);
    void stopSound(const FadeOutSound& request);

    Audio& audio;
    SoundPlayer& player;
    Random random;
    KeptSound booster;
    KeptSound slowMotion;
    KeptSound reviveSuspense;
    KeptSound reveal;
    int ticks = 0;
    Scope scope;
};

} // namespace tombrelle
