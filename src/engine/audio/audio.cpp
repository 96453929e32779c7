/*
 * Keeps the state of the numbered channels and drives the audio device from it. A channel counts
 * as playing for as long as it holds a sound; play puts one there, and stop or reaching its end
 * takes it away. Either way its callback goes into a queue that step empties after it has moved
 * the fades and positions on by one frame, so callbacks run neither inside play nor inside stop.
 */
#include "engine/audio/audio.hpp"

#include "engine/loop/game_time.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace tombrelle {

Audio::Audio(AudioDevice& device, std::filesystem::path resourceFolder)
    : device(device), resourceFolder(std::move(resourceFolder)) {
    // Each channel has one completion at a time.
    completions.reserve(audioChannelCount);
    // Reserved as well, since step swaps the storage of the two lists.
    dueCompletions.reserve(audioChannelCount);
}

std::shared_ptr<Sound> Audio::loadSound(const std::string& path) {
    return device.loadSound(resourceFolder / path);
}

std::shared_ptr<Sound> Audio::loadStream(const std::string& path) {
    return device.loadStream(resourceFolder / path);
}

void Audio::reserveChannels(int count) {
    reserved = count;
}

int Audio::findFreeChannel(int first) const {
    // Reserved channels are used only when asked for by number: with 4 reserved, the search starts
    // at 5. As channels count from 1, 0 can mean that none is free.
    for (int channel = std::max(first, reserved + 1); channel <= audioChannelCount; ++channel)
        if (!isPlaying(channel))
            return channel;
    return 0;
}

int Audio::play(const std::shared_ptr<Sound>& sound, PlayOptions options) {
    const int number = options.channel != 0 ? options.channel : findFreeChannel(1);
    if (number == 0 || !sound)
        return 0;
    // Queues the callback of the sound being replaced and drops its fade, which would otherwise go
    // on to change the new sound's volume.
    stop(number);

    // loops counts the repeats after the first pass, so a sound of 2 seconds with 2 loops ends at
    // 6. A given duration counts from startAt and can only bring that end forward.
    const double wholeLength = options.loops == PlayOptions::forEver ? std::numeric_limits<double>::infinity()
                                                                     : sound->duration * (options.loops + 1);
    Channel& channel = at(number);
    channel.sound = sound;
    channel.position = options.startAt;
    channel.end = options.duration ? std::min(options.startAt + *options.duration, wholeLength) : wholeLength;
    channel.pitch = options.pitch;
    channel.onComplete = std::move(options.onComplete);
    device.setGain(number, channel.volume);
    device.start(number, sound, {.startAt = options.startAt, .pitch = options.pitch, .looping = options.loops != 0});
    return number;
}

bool Audio::isPlaying(int channel) const {
    return at(channel).sound != nullptr;
}

double Audio::position(int channel) const {
    const Channel& state = at(channel);
    // The stored position runs on through the loops and is folded here: 5 seconds into a sound of
    // 2 seconds is 1.
    return state.sound && state.sound->duration > 0 ? std::fmod(state.position, state.sound->duration) : state.position;
}

void Audio::stop(int channel) {
    at(channel).fade.reset();
    if (!isPlaying(channel))
        return;
    device.stop(channel);
    release(channel);
}

void Audio::stopAll() {
    for (int channel = 1; channel <= audioChannelCount; ++channel)
        stop(channel);
}

void Audio::release(int channel) {
    Channel& state = at(channel);
    // Must come before the sound is let go, as folding the position needs its duration.
    state.position = position(channel);
    state.sound.reset();
    if (state.onComplete)
        completions.push_back(std::exchange(state.onComplete, {}));
}

double Audio::volume(int channel) const {
    return at(channel).volume;
}

void Audio::setVolume(int channel, double volume) {
    // A fade still running would overwrite the new volume in the next step.
    at(channel).fade.reset();
    at(channel).volume = volume;
    device.setGain(channel, volume);
}

void Audio::fade(int channel, double volume, double time) {
    at(channel).fade = Fade{.from = at(channel).volume, .to = volume, .time = time};
}

// The channel's volume stays at 0 afterwards, and play starts the next sound with it, until
// setVolume or fade raises it.
void Audio::fadeOut(int channel, double time) {
    if (isPlaying(channel))
        at(channel).fade = Fade{.from = at(channel).volume, .to = 0, .time = time, .stopsAtEnd = true};
}

void Audio::fadeOutAll(double time) {
    for (int channel = 1; channel <= audioChannelCount; ++channel)
        fadeOut(channel, time);
}

void Audio::pause() {
    paused = true;
    device.setPaused(true);
}

void Audio::resume() {
    paused = false;
    device.setPaused(false);
}

void Audio::step() {
    // While paused, fades and positions stand still, but callbacks already queued are still
    // called.
    for (int channel = 1; channel <= audioChannelCount && !paused; ++channel) {
        advanceFade(channel);
        advance(channel);
    }
    // What these callbacks stop reports in the next frame, so that no chain of them can spin within one.
    dueCompletions.swap(completions);
    // A callback may call play or stop and so add to completions, which is why the loop goes over
    // the other list.
    for (const Callback& completion : dueCompletions)
        completion();
    dueCompletions.clear();
}

void Audio::commit() {
    device.commit();
}

void Audio::advance(int channel) {
    Channel& state = at(channel);
    if (!state.sound)
        return;
    // Measured in seconds of the sound, so at a pitch of 2 the end comes in half the time.
    state.position += frameTime * state.pitch;
    if (!hasCome(state.end, state.position))
        return;
    // The sound card may lag our clock a little, so a sound that simply ends is left to ring out.
    if (state.end != state.sound->duration)
        device.stop(channel);
    release(channel);
}

void Audio::advanceFade(int channel) {
    Channel& state = at(channel);
    if (!state.fade)
        return;
    state.fade->elapsed += frameTime;
    const Fade fade = *state.fade;
    const bool finished = hasCome(fade.time, fade.elapsed);
    // The last step sets the target itself, so no rounding remains. From 1 to 0 over 2 seconds,
    // the volume after 0.5 is 0.75.
    state.volume = finished ? fade.to : std::lerp(fade.from, fade.to, fade.elapsed / fade.time);
    device.setGain(channel, state.volume);
    if (finished && fade.stopsAtEnd)
        stop(channel);
    else if (finished)
        state.fade.reset();
}

} // namespace tombrelle
