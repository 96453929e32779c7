#include "presentation/sound/sound_player.hpp"

#include "core/profile/player.hpp"
#include "core/properties/sound.hpp"

#include <fmt/format.h>

namespace tombrelle {

SoundPlayer::SoundPlayer(const SoundContext& context) : context(context), scope(context.loop) {
    context.audio.reserveChannels(properties::soundChannelsAbove);
}

bool SoundPlayer::isSoundOn() const {
    return context.player.getValue(keys::sound);
}

bool SoundPlayer::isMusicOn() const {
    return context.player.getValue(keys::music);
}

bool SoundPlayer::mayPlayMusic() const {
    return isMusicOn() && !context.flags.otherAudioIsPlaying;
}

std::string SoundPlayer::pathOf(std::string_view name) const {
    return context.device.isAndroid() ? fmt::format("{}/sounds/android/{}.ogg", properties::gameResourceFolder, name)
                                      : fmt::format("{}/sounds/ios/{}.mp3", properties::gameResourceFolder, name);
}

PlayOptions SoundPlayer::trimmed(const Sound& sound, PlayOptions options) const {
    if (context.device.isAndroid())
        return options;
    options.startAt = properties::mp3StartOffset;
    if (!options.duration && sound.duration > 0)
        options.duration = sound.duration - properties::mp3StartOffset - properties::mp3EndOffset;
    return options;
}

SoundPlayer::Entry& SoundPlayer::entryOf(const std::string& name) {
    const auto [place, isNew] = sounds.try_emplace(name);
    if (isNew)
        place->second.sound = context.audio.loadSound(pathOf(name));
    return place->second;
}

void SoundPlayer::load(const std::string& name) {
    entryOf(name);
}

void SoundPlayer::sound(Scope& owner, const std::string& name, SoundOptions options) {
    if (options.treatAsMusic && context.flags.otherAudioIsPlaying)
        return;
    if (!(options.treatAsMusic ? isMusicOn() : isSoundOn())) {
        if (options.callback)
            options.callback();
        else
            callIfSet(options.channelCallback, 0);
        return;
    }
    Entry& entry = entryOf(name);
    if (!entry.sound)
        return;

    const Callback onEnded = owner.guard([callback = options.callback] { callIfSet(callback); });
    owner.after(properties::audioSystemPlaySoundTimer, [this, &entry, options = std::move(options), onEnded] {
        const bool isBelowLimit = entry.playingCount < properties::maxSoundsOfSameType;
        callIfSet(options.channelCallback, isBelowLimit ? start(entry, options, onEnded) : 0);
    });
}

int SoundPlayer::start(Entry& entry, const SoundOptions& options, const Callback& onEnded) {
    const Callback onComplete = scope.guard([&entry, onEnded] {
        --entry.playingCount;
        onEnded();
    });
    const int channel = context.audio.play(entry.sound, trimmed(*entry.sound, {.channel = options.channel,
                                                                               .duration = options.duration,
                                                                               .pitch = options.pitch,
                                                                               .onComplete = onComplete}));
    if (channel == 0) {
        onEnded();
        return 0;
    }
    ++entry.playingCount;
    if (!options.dontSetVolume)
        context.audio.setVolume(channel, options.volume);
    return channel;
}

} // namespace tombrelle
