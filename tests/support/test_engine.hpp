// An engine with the real assets but no graphics card and no sound card.
#pragma once

#include "engine/engine.hpp"
#include "engine/render/null_renderer.hpp"

#include <array>

namespace tombrelle::test {

// Plays nothing and remembers what it was asked. Every existing file is a sound of `durationOf` its name.
class RecordingAudioDevice : public AudioDevice {
public:
    struct Start {
        std::string name;
        int voice = 0;
        Playback playback;
        int frame = 0;
    };

    std::shared_ptr<Sound> loadSound(const std::filesystem::path& file) override;
    std::shared_ptr<Sound> loadStream(const std::filesystem::path& file) override { return loadSound(file); }
    void start(int voice, const std::shared_ptr<Sound>& sound, const Playback& playback) override;
    void stop(int) override {}
    void setGain(int voice, double gain) override { gains.at(voice) = gain; }
    void setPaused(bool) override {}
    void commit() override { ++frame; }

    std::function<double(const std::string& name)> durationOf = [](const std::string&) { return 1000; };
    std::vector<Start> starts;
    // Files asked for that do not exist.
    std::vector<std::filesystem::path> missing;
    std::array<double, audioChannelCount + 1> gains{};
    int frame = 0;
};

// Steps until that much game time has passed.
void wait(EventLoop& loop, double time);

// A 640 by 960 content area on a screen of that many pixels.
EngineSettings engineSettings(int pixelWidth = 640, int pixelHeight = 960);

struct TestEngine {
    explicit TestEngine(const EngineSettings& settings = engineSettings()) : engine(renderer, audioDevice, settings) {}

    void wait(double time) { test::wait(engine, time); }

    // Down, one frame, up.
    void tap(Point position);

    NullRenderer renderer;
    RecordingAudioDevice audioDevice;
    Engine engine;
};

} // namespace tombrelle::test
