// All of the game's sound. It is steered by events alone, apart from the two loading calls of the start-up.
#pragma once

#include "presentation/sound/beat_machine.hpp"
#include "presentation/sound/sound_effects.hpp"

namespace tombrelle {

class AudioSystem {
public:
    AudioSystem(const SoundContext& context, Random& random);

    // Reads the sounds that are needed from the first beat on, a few at a time. Others are read when first played.
    void soundsLoad() { preloadFrom(0); }

    void musicLoad() { ambient.musicLoad(); }

private:
    void preloadFrom(std::size_t first);

    SoundPlayer player;
    SoundEffects effects;
    AmbientMusic ambient;
    BeatMachine beatMachine;
    Scope scope;
};

} // namespace tombrelle
