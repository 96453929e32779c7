// The menu's music: an endless stream, and the short intro that leads back into it after a run.
#pragma once

#include "core/events/sound_events.hpp"
#include "presentation/sound/kept_sound.hpp"

namespace tombrelle {

class AmbientMusic {
public:
    AmbientMusic(const SoundContext& context, SoundPlayer& player);

    void musicLoad();

    // A run begins: an intro that is still playing leads nowhere.
    void giveWay(double fadeTime) { intro.fadeOut(fadeTime); }

    void comeBack();

private:
    void startMusic(const PlayMusic& request);
    void stopMusic(const StopMusic& request);
    bool music(bool fromCurrentPosition);

    SoundContext context;
    SoundPlayer& player;
    KeptSound intro;
    std::optional<std::shared_ptr<Sound>> ambientLoop; // once its file has been tried
    bool isStarted = false;
    Scope scope;
    Scope repeat;
};

} // namespace tombrelle
