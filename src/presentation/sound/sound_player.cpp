/*
 * Turns a sound's name into a loaded sound and a start on an audio channel. sound() checks the
 * player's options, claims a slot in `starts` and sets a timer; the timer runs begin(), which
 * plays through play(), and the channel's completion later runs end(), which frees the slot.
 * Timers and completions carry the slot's index and not a pointer, because `starts` may grow and
 * move in between. Entries are not erased from `sounds`, and a map does not move them, so a slot
 * may point at one.
 */
#include "presentation/sound/sound_player.hpp"

#include "core/profile/player.hpp"
#include "core/properties/sound.hpp"

#include <fmt/format.h>

namespace tombrelle {

SoundPlayer::SoundPlayer(const SoundContext& context) : context(context), scope(context.loop) {
    context.audio.reserveChannels(properties::soundChannelsAbove);
    // Room for every channel's sound and as many more on their way.
    starts.resize(2 * audioChannelCount);
}

// The channels may go on playing, and must not call back into a player that is gone.
SoundPlayer::~SoundPlayer() {
    // A completion of another type, or of another player, gives false here, so only this player's
    // own are matched.
    context.audio.forgetCompletions([this](const Callback& completion) {
        const Ended* ended = completion.target<Ended>();
        return ended && ended->player == this;
    });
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
    // A duration from the caller wins, and a sound of unknown length (0) gets none. A file of 2.0
    // with offsets of 0.05 and 0.1, for example, would play for 1.85.
    if (!options.duration && sound.duration > 0)
        options.duration = sound.duration - properties::mp3StartOffset - properties::mp3EndOffset;
    return options;
}

SoundPlayer::Entry& SoundPlayer::entryOf(std::string_view name) {
    if (const auto known = sounds.find(name); known != sounds.end())
        return known->second;
    // The entry goes into the map before the load, and a sound that comes back null stays there as
    // null. That is what keeps a missing file from being tried again.
    Entry& entry = sounds[std::string(name)];
    entry.sound = context.audio.loadSound(pathOf(name));
    return entry;
}

void SoundPlayer::load(std::string_view name) {
    entryOf(name);
}

void SoundPlayer::sound(Scope& owner, std::string_view name, SoundOptions options) {
    if (options.treatAsMusic && context.flags.otherAudioIsPlaying)
        return;
    // Only one of the two callbacks runs here, `callback` before `channelCallback`, and it runs
    // before sound() returns.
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

    const std::size_t slot = freeSlot();
    // The slot is marked as used now, so that another request in the same frame gets a different
    // one. The timer belongs to the player's scope and not to the owner's: begin() must come even
    // when the owner is gone, or else the slot would stay taken.
    starts[slot] = {.owner = owner.watch(), .entry = &entry, .options = std::move(options), .isUsed = true};
    scope.after(properties::audioSystemPlaySoundTimer, [this, slot] { begin(slot); });
}

std::size_t SoundPlayer::freeSlot() {
    const auto free = std::ranges::find(starts, false, &Start::isUsed);
    if (free != starts.end())
        return static_cast<std::size_t>(free - starts.begin());
    // Growing may move all slots, so a reference to one must not be held across a call that can
    // get here.
    starts.emplace_back();
    return starts.size() - 1;
}

// The callbacks may ask for more sounds, which can move the slots, so each is taken out of its slot first.
void SoundPlayer::begin(std::size_t slot) {
    if (!starts[slot].owner) {
        starts[slot] = {};
        return;
    }
    // At the limit nothing is played and `callback` is dropped; when the audio has no channel to
    // give, `callback` runs at once. `channelCallback` gets 0 in both cases.
    const bool isBelowLimit = starts[slot].entry->playingCount < properties::maxSoundsOfSameType;
    const int channel = isBelowLimit ? play(slot) : 0;
    const std::function<void(int)> channelCallback = std::move(starts[slot].options.channelCallback);
    if (channel == 0) {
        const Callback callback = std::move(starts[slot].options.callback);
        starts[slot] = {};
        if (isBelowLimit)
            callIfSet(callback);
    }
    callIfSet(channelCallback, channel);
}

int SoundPlayer::play(std::size_t slot) {
    Start& start = starts[slot];
    const SoundOptions& options = start.options;
    const int channel =
        context.audio.play(start.entry->sound, trimmed(*start.entry->sound, {.channel = options.channel,
                                                                             .duration = options.duration,
                                                                             .pitch = options.pitch,
                                                                             .onComplete = Ended{this, slot}}));
    if (channel == 0)
        return 0;
    // Counted only once a channel has the sound, because only then will end() come to count it
    // down.
    ++start.entry->playingCount;
    if (!options.dontSetVolume)
        context.audio.setVolume(channel, options.volume);
    return channel;
}

void SoundPlayer::end(std::size_t slot) {
    --starts[slot].entry->playingCount;
    // Callback and owner are read before the slot is emptied, and the slot is emptied before the
    // callback runs, which may ask for a sound and be given this very slot.
    const Callback callback = std::move(starts[slot].options.callback);
    const bool isWanted = static_cast<bool>(starts[slot].owner);
    starts[slot] = {};
    if (isWanted)
        callIfSet(callback);
}

} // namespace tombrelle
