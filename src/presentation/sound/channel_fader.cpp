/*
 * Remembers where a channel's volume is heading and when it should arrive, so that a fade can
 * outlast the sound it began on.
 */
#include "presentation/sound/channel_fader.hpp"

namespace tombrelle {

void ChannelFader::fade(double volume, double time) {
    goal = volume;
    arrival = loop.now() + time;
    carryOn();
}

void ChannelFader::ensure(double volume) {
    if (goal != volume)
        set(volume);
}

void ChannelFader::carryOn() {
    // A fade of 1000 begun at 5000 and cut by a start at 5400 goes on for the remaining 600.
    if (hasCome(arrival, loop.now()))
        audio.setVolume(channel, goal);
    else
        audio.fade(channel, goal, arrival - loop.now());
}

} // namespace tombrelle
