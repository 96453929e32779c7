// What all parts of the sound manager play through and obey.
#pragma once

#include "core/state/flags.hpp"
#include "engine/audio/audio.hpp"
#include "engine/loop/event_loop.hpp"
#include "platform/device.hpp"

namespace tombrelle {

class Player;

struct SoundContext {
    EventLoop& loop;
    Audio& audio;
    const Player& player;
    const Device& device;
    const RunFlags& run;
    const AudioFlags& flags;
};

} // namespace tombrelle
