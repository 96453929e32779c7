/*
 * Passes sound calls on to one device chosen at construction: a silent one, or a loopback mixer
 * whose output goes to a WAV file. The file grows only in recordFrame, so it keeps time with the
 * game only if that is called once a frame.
 */
#include "playtest/sound_recorder.hpp"

#include "engine/loop/game_time.hpp"
#include "host/sound/openal_device.hpp"
#include "host/sound/silent_audio_device.hpp"

#include <sndfile.h>

#include <array>

namespace tombrelle {

SoundRecorder::SoundRecorder(const std::filesystem::path& mixFile, OnStart onStart)
    : onStart(std::move(onStart)), wavFile(nullptr, sf_close) {
    if (mixFile.empty()) {
        device = std::make_unique<SilentAudioDevice>();
        return;
    }
    SF_INFO format{.samplerate = OpenAlDevice::sampleRate,
                   .channels = OpenAlDevice::channelCount,
                   .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    wavFile.reset(sf_open(mixFile.c_str(), SFM_WRITE, &format));
    if (!wavFile)
        throw std::runtime_error("cannot write " + mixFile.string());
    auto loopback = OpenAlDevice::openLoopback();
    // The device takes over ownership; this plain pointer stays null in silent mode, which
    // recordFrame tests.
    mixer = loopback.get();
    device = std::move(loopback);
}

void SoundRecorder::recordFrame() {
    if (!mixer)
        return;
    static_assert(OpenAlDevice::sampleRate % framesPerSecond == 0);
    std::array<std::int16_t, OpenAlDevice::sampleRate / framesPerSecond * OpenAlDevice::channelCount> samples{};
    mixer->mix(samples);
    // The count is in single samples, not frames, so it includes every channel.
    sf_write_short(wavFile.get(), samples.data(), samples.size());
}

void SoundRecorder::start(int voice, const std::shared_ptr<Sound>& sound, const Playback& playback) {
    onStart(sound->name, playback.pitch);
    device->start(voice, sound, playback);
}

void SoundRecorder::reset() {
    for (int voice = 1; voice <= audioChannelCount; ++voice) {
        stop(voice);
        setGain(voice, 1);
    }
    // Unpausing comes after the stops, so that no old voice is heard again.
    setPaused(false);
}

} // namespace tombrelle
