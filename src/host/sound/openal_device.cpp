#define AL_ALEXT_PROTOTYPES
#include "host/sound/openal_device.hpp"

#include "host/sound/openal_voice.hpp"
#include "host/sound/stream_decoder.hpp"

#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tombrelle {

namespace {

// How long a frame waits for a sound that is still being decoded. After that the sound starts a frame later.
constexpr std::chrono::milliseconds decodingPatience{2};

// A sound longer than this keeps only its first frames in memory, and the rest is read from its file while it plays.
constexpr double longSound = 2000;
constexpr std::int64_t framesKeptOfALongSound = 16384;

// The mixer sets aside a few hundred voices when it starts, each with room for sends to effects. We use no effect.
constexpr ALCint noEffectSends = 0;

void closeContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

struct OpenAlDevice::Output {
    // Answers null when the device is missing or refuses the format.
    static std::unique_ptr<Output> open(ALCdevice* opened, const ALCint* format, bool isLoopback) {
        Device device(opened, alcCloseDevice);
        Context context(device ? alcCreateContext(opened, format) : nullptr, closeContext);
        if (!context || !alcMakeContextCurrent(context.get()))
            return nullptr;
        return std::make_unique<Output>(std::move(device), std::move(context), isLoopback);
    }

    using Device = std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)>;
    using Context = std::unique_ptr<ALCcontext, void (*)(ALCcontext*)>;

    Output(Device device, Context context, bool isLoopback)
        : device(std::move(device)), context(std::move(context)), isLoopback(isLoopback), decoder(feedsOf(voices)) {}

    OpenAlVoice& voice(int number) { return voices.at(number - 1); }

    static std::vector<StreamFeed*> feedsOf(std::array<OpenAlVoice, audioChannelCount>& voices) {
        std::vector<StreamFeed*> feeds(voices.size());
        std::ranges::transform(voices, feeds.begin(), [](OpenAlVoice& voice) { return &voice.stream(); });
        return feeds;
    }

    Device device;
    Context context;
    bool isLoopback;
    std::array<OpenAlVoice, audioChannelCount> voices;
    StreamDecoder decoder; // made after the voices, whose streams it decodes, and gone before them
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::openSoundCard() {
    constexpr std::array format{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, noEffectSends, 0};
    auto output = Output::open(alcOpenDevice(nullptr), format.data(), false);
    return output ? std::make_unique<OpenAlDevice>(std::move(output)) : nullptr;
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::openLoopback() {
    constexpr std::array format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_SHORT_SOFT,           ALC_FREQUENCY,   sampleRate,
                                ALC_MAX_AUXILIARY_SENDS,  noEffectSends,   0};
    auto output = Output::open(alcLoopbackOpenDeviceSOFT(nullptr), format.data(), true);
    if (!output)
        throw std::runtime_error("OpenAL cannot mix into memory");
    return std::make_unique<OpenAlDevice>(std::move(output));
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Output> output) : output(std::move(output)) {}

OpenAlDevice::~OpenAlDevice() = default;

std::shared_ptr<Sound> OpenAlDevice::loadSound(const std::filesystem::path& file) {
    std::optional<SoundFile> opened = SoundFile::open(file);
    if (!opened)
        return nullptr;
    const std::int64_t kept = opened->duration() > longSound ? framesKeptOfALongSound : opened->frameCount();
    return std::make_shared<OpenAlSound>(file.stem(), std::move(*opened), file, kept);
}

std::shared_ptr<Sound> OpenAlDevice::loadStream(const std::filesystem::path& file) {
    std::optional<SoundFile> opened = SoundFile::open(file);
    return opened ? std::make_shared<OpenAlSound>(file.stem(), std::move(*opened), file, framesKeptOfALongSound)
                  : nullptr;
}

void OpenAlDevice::start(int voice, const std::shared_ptr<Sound>& sound, const Playback& playback) {
    output->voice(voice).cue(sound, playback);
}

void OpenAlDevice::stop(int voice) {
    output->voice(voice).stop();
    streamsChanged = true;
}

void OpenAlDevice::setGain(int voice, double gain) {
    output->voice(voice).setGain(gain);
}

void OpenAlDevice::setPaused(bool paused) {
    isPaused = paused;
    std::vector<ALuint> sources;
    for (const OpenAlVoice& voice : output->voices)
        if (voice.state() == (paused ? AL_PLAYING : AL_PAUSED))
            sources.push_back(voice.source());
    if (!sources.empty())
        (paused ? alSourcePausev : alSourcePlayv)(static_cast<ALsizei>(sources.size()), sources.data());
}

void OpenAlDevice::commit() {
    if (isPaused)
        return;
    streamsChanged = feedVoices() || streamsChanged;
    startCuedVoices();
    if (std::exchange(streamsChanged, false)) {
        output->decoder.wake();
        mixWaits = true;
    }
}

void OpenAlDevice::mix(std::span<std::int16_t> samples) {
    // Into memory, the streams are always ahead, so that a mix comes out the same every time.
    if (std::exchange(mixWaits, false))
        output->decoder.waitUntilAhead();
    if (!isPaused && feedVoices()) {
        output->decoder.wake();
        mixWaits = true;
    }
    alcRenderSamplesSOFT(output->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / channelCount));
}

// Answers whether a stream took a piece, which its decoder then replaces. Streams that ran dry after a stall go on
// together, as they stopped together.
bool OpenAlDevice::feedVoices() {
    bool tookPieces = false;
    std::array<ALuint, audioChannelCount> dry{};
    ALsizei dryCount = 0;
    for (OpenAlVoice& voice : output->voices) {
        const OpenAlVoice::Fed fed = voice.feed();
        tookPieces = tookPieces || fed.tookPieces;
        if (fed.mustRestart)
            dry[dryCount++] = voice.source();
    }
    if (dryCount > 0)
        alSourcePlayv(dryCount, dry.data());
    return tookPieces;
}

void OpenAlDevice::startCuedVoices() {
    // A loopback device has all the time in the world, and must mix the same every time.
    const auto deadline = std::chrono::steady_clock::now() + decodingPatience;
    const auto isReady = [&](const OpenAlVoice& voice) { return voice.isReadyBy(deadline); };
    if (!output->isLoopback && !std::ranges::all_of(output->voices, isReady))
        return;

    std::array<ALuint, audioChannelCount> sources{};
    ALsizei count = 0;
    for (OpenAlVoice& voice : output->voices)
        if (voice.isCued())
            sources[count++] = voice.arm();
    if (count > 0)
        alSourcePlayv(count, sources.data());
    streamsChanged = streamsChanged || count > 0;
}

} // namespace tombrelle
