// The volume of a channel on which loop follows loop. Starting a sound cuts a fade short; this picks it up again.
#pragma once

#include "presentation/sound/sound_context.hpp"

namespace tombrelle {

class ChannelFader {
public:
    ChannelFader(const SoundContext& context, int channel)
        : channel(channel), audio(context.audio), loop(context.loop) {}

    const int channel;

    void set(double volume) { fade(volume, 0); }
    void fade(double volume, double time);

    // Jumps to the volume, unless a fade is already on its way there.
    void ensure(double volume);

    // To be called after each start on the channel.
    void carryOn();

private:
    Audio& audio;
    const EventLoop& loop;
    double goal = 0;
    double arrival = 0;
};

} // namespace tombrelle
