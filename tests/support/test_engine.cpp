/*
 * Records what the engine asks of its sound device, and moves the engine on step by step for a
 * test. Each start is noted with the device's frame count, which goes up with every commit, so a
 * test can tell in which frame a sound began.
 */
#include "support/test_engine.hpp"

#include "support/folders.hpp"

namespace tombrelle::test {

std::shared_ptr<Sound> RecordingAudioDevice::loadSound(const std::filesystem::path& file) {
    // A missing file is noted and answered with null instead of an exception, so a test can check
    // the list afterwards.
    if (!exists(file)) {
        missing.push_back(file);
        return nullptr;
    }
    return std::make_shared<Sound>(file.stem(), durationOf(file.stem()));
}

void RecordingAudioDevice::start(int voice, const std::shared_ptr<Sound>& sound, const Playback& playback) {
    starts.push_back({sound->name, voice, playback, frame});
}

void wait(EventLoop& loop, double time) {
    // The end is fixed once, while the time is read again after each step.
    for (const double end = loop.now() + time; !hasCome(end, loop.now());)
        loop.step();
}

EngineSettings engineSettings(int pixelWidth, int pixelHeight) {
    return {.content = {.size = {640, 960}},
            .pixelWidth = pixelWidth,
            .pixelHeight = pixelHeight,
            .resourceFolder = resourceFolder(),
            .defaultFont = "RozezIde"};
}

void TestEngine::tap(Point position) {
    engine.touches.send(TouchPhase::began, position);
    // Gives the press a frame of its own. No step follows the lift, so whatever needs one waits
    // for the caller.
    engine.step();
    engine.touches.send(TouchPhase::ended, position);
}

} // namespace tombrelle::test
