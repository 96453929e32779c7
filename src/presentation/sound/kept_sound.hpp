// A long sound on a free channel that may have to be faded out before its end.
#pragma once

#include "presentation/sound/sound_player.hpp"

namespace tombrelle {

class KeptSound {
public:
    KeptSound(const SoundContext& context, SoundPlayer& player)
        : audio(context.audio), player(player), scope(context.loop) {}

    // Takes the place of the sound kept before, which plays on.
    void play(const std::string& name, SoundOptions options = {});

    // Forgets the sound and its callback. One that has yet to start never does.
    void fadeOut(double time);

private:
    Audio& audio;
    SoundPlayer& player;
    Scope scope;
    int channel = 0;
};

} // namespace tombrelle
