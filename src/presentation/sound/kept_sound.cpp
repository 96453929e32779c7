/*
 * Plays a sound through the SoundPlayer and remembers its channel for as long as it may be faded,
 * with zero for none.
 */
#include "presentation/sound/kept_sound.hpp"

#include <utility>

namespace tombrelle {

void KeptSound::play(const std::string& name, SoundOptions options) {
    // Drops the old sound's callback, which would otherwise reset the channel of the new one when
    // the old one ends.
    scope.clear();
    channel = 0;
    options.channelCallback = [this](int given) { channel = given; };
    options.callback = [this, callback = std::move(options.callback)] {
        channel = 0; // another sound may have it next
        callIfSet(callback);
    };
    player.sound(scope, name, std::move(options));
}

void KeptSound::fadeOut(double time) {
    scope.clear();
    // The channel is forgotten as it is faded, so a second call cannot fade a later sound that was
    // given the same one.
    if (channel != 0)
        audio.fadeOut(std::exchange(channel, 0), time);
}

} // namespace tombrelle
