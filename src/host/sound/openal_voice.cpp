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

// Only sounds of this device come here.
void OpenAlVoice::cue(std::shared_ptr<Sound> next, const AudioDevice::Playback& how) {
    stop();
    sound = std::static_pointer_cast<OpenAlSound>(std::move(next));
    playback = how;
    cued = true;
}

bool OpenAlVoice::isReadyBy(std::chrono::steady_clock::time_point deadline) const {
    return !cued || sound->isDecodedBy(deadline);
}

ALuint OpenAlVoice::arm() {
    cued = false;
    matchLevelOf(sound->channelCount());
    alSourcef(id, AL_PITCH, static_cast<float>(playback.pitch));
    const auto startFrame = static_cast<std::int64_t>(playback.startAt * sound->sampleRate() / 1000);
    isStreaming = sound->goesOnFromFile();
    alSourcei(id, AL_LOOPING, playback.looping && !isStreaming);
    if (!isStreaming || startFrame < sound->bufferedFrameCount()) {
        const ALuint beginning = sound->buffer();
        if (isStreaming) {
            alSourceQueueBuffers(id, 1, &beginning);
            decoded.start(sound->file, sound->bufferedFrameCount(), playback.looping);
        } else {
            alSourcei(id, AL_BUFFER, static_cast<ALint>(beginning));
        }
        alSourcef(id, AL_SEC_OFFSET, static_cast<float>(playback.startAt / 1000));
    } else {
        // Past what is kept in memory, it starts as soon as the decoder has read its first piece.
        decoded.start(sound->file, startFrame, playback.looping);
    }
    queueStreamedPieces();
    return id;
}

void OpenAlVoice::stop() {
    alSourceRewind(id);
    alSourcei(id, AL_BUFFER, AL_NONE);
    decoded.stop();
    cued = false;
    isStreaming = false;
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

OpenAlVoice::Fed OpenAlVoice::feed() {
    if (!isStreaming)
        return {};
    // Asked first: a source that stops later on still holds played pieces, and must not be restarted on them.
    const bool ranDry = state() == AL_STOPPED;
    std::array<ALuint, streamBufferCount + 1> played{};
    if (const ALint count = ask(id, AL_BUFFERS_PROCESSED); count > 0)
        alSourceUnqueueBuffers(id, count, played.data());
    const bool took = queueStreamedPieces();
    return {.tookPieces = took, .mustRestart = ranDry && ask(id, AL_BUFFERS_QUEUED) > 0};
}

ALint OpenAlVoice::state() const {
    return ask(id, AL_SOURCE_STATE);
}

bool OpenAlVoice::queueStreamedPieces() {
    const auto queue = [this](std::span<const std::int16_t> piece) {
        OpenAlBuffer& buffer = streamBuffers[nextStreamBuffer];
        nextStreamBuffer = (nextStreamBuffer + 1) % streamBufferCount;
        buffer.fill(piece, sound->channelCount(), sound->sampleRate());
        alSourceQueueBuffers(id, 1, &buffer.id);
    };
    bool took = false;
    while (isStreaming && ask(id, AL_BUFFERS_QUEUED) < streamBufferCount && decoded.take(queue))
        took = true;
    return took;
}

} // namespace tombrelle
