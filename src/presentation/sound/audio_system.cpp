/*
 * Builds the parts of the sound system around one shared SoundPlayer and reads the preloaded
 * sounds in batches, with a pause after each so that the event loop can go on.
 */
#include "presentation/sound/audio_system.hpp"

#include "core/properties/sound.hpp"

namespace tombrelle {
namespace {

constexpr std::array preloadedSounds{"hssynth1"};
constexpr double pauseBetweenLoads = 100;

} // namespace

AudioSystem::AudioSystem(const SoundContext& context, Random& random)
    : player(context), effects(context, player, random.split()), ambient(context, player),
      beatMachine(context, player, ambient, random.split()), scope(context.loop) {
    scope.listen(enableSounds, [this] { soundsLoad(); });
}

void AudioSystem::preloadFrom(std::size_t first) {
    // The end of one batch is the start of the next: ten names, three at a time, would give
    // batches from 0, 3, 6 and 9.
    const std::size_t end = std::min(first + properties::maxSoundLoadedAtOnceCount, preloadedSounds.size());
    for (std::size_t index = first; index < end; ++index)
        player.load(preloadedSounds[index]);
    if (end < preloadedSounds.size())
        scope.after(pauseBetweenLoads, [this, end] { preloadFrom(end); });
}

} // namespace tombrelle
