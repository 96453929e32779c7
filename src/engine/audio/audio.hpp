// Audio channels with volumes, fades and completion callbacks. A sound ends by the game's clock, not the sound card's,
// so the game plays out the same with any card and with none.
#pragma once

#include "engine/audio/audio_device.hpp"
#include "engine/loop/callback.hpp"

#include <array>
#include <optional>
#include <vector>

namespace tombrelle {

struct PlayOptions {
    static constexpr int forEver = -1;

    int channel = 0; // 0 takes the first free channel that is not reserved; a given one is stopped first
    int loops = 0;   // repetitions after the first time through
    double startAt = 0;
    std::optional<double> duration; // of the sound's own time, whatever the pitch
    double pitch = 1;
    Callback onComplete; // early in the frame after the sound was played out, stopped or faded out; guard it
};

class Audio {
public:
    static constexpr double defaultFadeTime = 1000;

    Audio(AudioDevice& device, std::filesystem::path resourceFolder);

    // Paths lie below the resource folder. Both answer null for a file that cannot be read.
    std::shared_ptr<Sound> loadSound(const std::string& path);
    std::shared_ptr<Sound> loadStream(const std::string& path);

    // Keeps channels 1 to `count` out of the automatic choice.
    void reserveChannels(int count);

    // The first free channel from `first` upward that is not reserved, or 0.
    int findFreeChannel(int first) const;

    // Answers the channel, or 0 when none was free; `onComplete` is then not called.
    int play(const std::shared_ptr<Sound>& sound, PlayOptions options = {});
    bool isPlaying(int channel) const;

    // How far into its sound a channel is, or was when it stopped.
    double position(int channel) const;

    // Stopping ends a fade in progress and leaves the volume where it stands.
    void stop(int channel);
    void stopAll();

    // A channel keeps its volume until it is set or faded again. Setting it ends a fade in progress.
    double volume(int channel) const;
    void setVolume(int channel, double volume);
    void fade(int channel, double volume, double time);

    // Fades a playing channel to silence and then stops it.
    void fadeOut(int channel, double time = defaultFadeTime);
    void fadeOutAll(double time = defaultFadeTime);

    void pause();
    void resume();

    // Drops the completions that the test picks, of the channels and of those waiting to be called, so that whoever
    // handed them in can go while the sounds play on.
    template <typename Test>
    void forgetCompletions(const Test& test) {
        for (Channel& channel : channels)
            if (channel.onComplete && test(channel.onComplete))
                channel.onComplete = {};
        std::erase_if(completions, test);
    }

    // The engine calls these at the start and at the end of every frame.
    void step();
    void commit();

private:
    struct Fade {
        double from = 0;
        double to = 0;
        double time = 0;
        double elapsed = 0;
        bool stopsAtEnd = false;
    };

    struct Channel {
        std::shared_ptr<Sound> sound; // while it plays
        double position = 0;
        double end = 0;
        double pitch = 1;
        double volume = 1;
        std::optional<Fade> fade;
        Callback onComplete;
    };

    Channel& at(int channel) { return channels.at(channel - 1); }
    const Channel& at(int channel) const { return channels.at(channel - 1); }
    void advance(int channel);
    void advanceFade(int channel);
    void release(int channel);

    AudioDevice& device;
    std::filesystem::path resourceFolder;
    std::array<Channel, audioChannelCount> channels;
    std::vector<Callback> completions;
    std::vector<Callback> dueCompletions; // kept, so that a frame in which a sound ends need not allocate
    int reserved = 0;
    bool paused = false;
};

} // namespace tombrelle
