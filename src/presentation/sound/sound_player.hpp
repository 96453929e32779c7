// Loads sounds by name and plays them, as far as the player's options and other apps allow.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/loop/scope.hpp"
#include "presentation/sound/sound_context.hpp"

#include <map>

namespace tombrelle {

struct SoundOptions {
    int channel = 0; // 0 takes a free effect channel
    double volume = 1;
    double pitch = 1;
    bool treatAsMusic = false;
    bool dontSetVolume = false;
    std::optional<double> duration;
    Callback callback; // when it ends; at once when an option forbids it or no channel is free
    std::function<void(int channel)> channelCallback; // when it starts; 0 when it got no channel
};

class SoundPlayer {
public:
    explicit SoundPlayer(const SoundContext& context);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts in the next step, so that all sounds asked for in one frame start together. Clearing the scope drops a
    // start that is still to come and the callbacks; what already plays goes on.
    void sound(Scope& owner, std::string_view name, SoundOptions options = {});

    // Reads a sound ahead of its first play. No name is read twice, even when its file is missing.
    void load(std::string_view name);

    bool isSoundOn() const;
    bool isMusicOn() const;
    bool mayPlayMusic() const;

    std::string pathOf(std::string_view name) const;

    // Leaves out the silence that an MP3 encoder adds at both ends.
    PlayOptions trimmed(const Sound& sound, PlayOptions options) const;

private:
    struct Entry {
        std::shared_ptr<Sound> sound;
        int playingCount = 0;
    };

    // A sound from the moment it is asked for until it has ended. Starts are kept in slots that are used again, and
    // the functions handed to the timers and the channels name only a slot, so that starting a sound, which the
    // music does every few seconds, allocates nothing.
    struct Start {
        Watch owner;
        Entry* entry = nullptr;
        SoundOptions options;
        bool isUsed = false;
    };

    // What a channel calls when its sound has ended. It fits inside a Callback.
    struct Ended {
        SoundPlayer* player;
        std::size_t slot;

        void operator()() const { player->end(slot); }
    };

    Entry& entryOf(std::string_view name);
    std::size_t freeSlot();
    void begin(std::size_t slot);
    int play(std::size_t slot);
    void end(std::size_t slot);

    SoundContext context;
    Scope scope;
    std::map<std::string, Entry, std::less<>> sounds;
    std::vector<Start> starts;
};

} // namespace tombrelle
