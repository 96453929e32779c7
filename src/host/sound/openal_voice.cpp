#include "host/sound/openal_voice.hpp"

#include <AL/alext.h>

namespace tombrelle {

namespace {

// OpenAL pans a mono source to the middle of a stereo mix at this level; stereo plays at full level.
constexpr double centredMonoLevel = 0.595656;

ALint ask(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

OpenAlVoice::OpenAlVoice() {
    alGenSources(1, &id);
    // Stereo goes to the speakers as it was mixed, not through a model of a room.
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

OpenAlVoice::~OpenAlVoice() {
    alDeleteSources(1, &id);
}

void OpenAlVoice::cue(std::shared_ptr<Sound> next, const AudioDevice::Playback& how) {
    stop();
    sound = std::move(next);
    playback = how;
    cued = true;
}

bool OpenAlVoice::isReadyBy(std::chrono::steady_clock::time_point deadline) const {
    const auto* const buffered = dynamic_cast<const BufferedSound*>(sound.get());
    return !cued || !buffered || buffered->isDecodedBy(deadline);
}

ALuint OpenAlVoice::arm() {
    cued = false;
    alSourcef(id, AL_PITCH, static_cast<float>(playback.pitch));
    if (auto* const buffered = dynamic_cast<BufferedSound*>(sound.get())) {
        matchLevelOf(buffered->channelCount());
        alSourcei(id, AL_LOOPING, playback.looping);
        alSourcei(id, AL_BUFFER, static_cast<ALint>(buffered->buffer()));
        alSourcef(id, AL_SEC_OFFSET, static_cast<float>(playback.startAt / 1000));
    } else if ((stream = SoundFile::open(static_cast<const StreamedSound&>(*sound).file))) {
        matchLevelOf(stream->channelCount());
        alSourcei(id, AL_LOOPING, AL_FALSE);
        stream->seek(playback.startAt);
        queueNextPiece(*stream);
        queueNextPiece(*stream);
    }
    return id;
}

void OpenAlVoice::stop() {
    alSourceRewind(id);
    alSourcei(id, AL_BUFFER, AL_NONE);
    cued = false;
    stream.reset();
    sound.reset();
}

void OpenAlVoice::setGain(double gain) {
    this->gain = gain;
    alSourcef(id, AL_GAIN, static_cast<float>(gain * levelScale));
}

// Mono is kept as it is, in half the memory of stereo, and raised to the level it would have as stereo.
void OpenAlVoice::matchLevelOf(int channels) {
    levelScale = channels == 1 ? 1 / centredMonoLevel : 1;
    alSourcef(id, AL_MAX_GAIN, static_cast<float>(levelScale));
    setGain(gain);
}

void OpenAlVoice::feed() {
    if (!stream)
        return;
    // Asked first: a source that stops later on still holds played pieces, and must not be restarted on them.
    const bool ranDry = state() == AL_STOPPED;
    std::array<ALuint, streamBufferCount> played{};
    if (const ALint count = ask(id, AL_BUFFERS_PROCESSED); count > 0)
        alSourceUnqueueBuffers(id, count, played.data());

    // A piece lasts several frames, so one at a time catches up and spreads the work.
    if (ask(id, AL_BUFFERS_QUEUED) < streamBufferCount)
        queueNextPiece(*stream);
    if (ranDry && ask(id, AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(id);
}

ALint OpenAlVoice::state() const {
    return ask(id, AL_SOURCE_STATE);
}

void OpenAlVoice::queueNextPiece(SoundFile& file) {
    Samples piece = file.read(streamBufferFrames);
    if (piece.values.empty() && playback.looping) {
        file.seek(0);
        piece = file.read(streamBufferFrames);
    }
    if (piece.values.empty())
        return;
    OpenAlBuffer& buffer = streamBuffers[nextStreamBuffer];
    nextStreamBuffer = (nextStreamBuffer + 1) % streamBufferCount;
    buffer.fill(piece);
    alSourceQueueBuffers(id, 1, &buffer.id);
}

} // namespace tombrelle
