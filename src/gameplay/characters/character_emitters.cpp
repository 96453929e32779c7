/*
 * Starts particle emitters on a character and refreshes their animated settings, size and angle on
 * each update. A running entry ties a definition to a handle, because an emitter can vanish by
 * itself while its entry is still listed. The track is played before the emitter follows the
 * character, so the shown scale and angle have the last word.
 */
#include "gameplay/characters/character_emitters.hpp"

#include "engine/engine.hpp"
#include "gameplay/characters/keyframes.hpp"

namespace tombrelle {
namespace {

constexpr double chooserTilt = -35;

} // namespace

double shownScaleOf(const DisplayObject& character) {
    const Group* holder = character.parent();
    if (!holder)
        return 1;
    // Only the horizontal scales count: a parent at 0.5 inside a grandparent at 0.8 gives 0.4.
    return holder->xScale * (holder->parent() ? holder->parent()->xScale : 1);
}

Emitter& CharacterEmitters::start(const CharacterEmitter& definition) {
    auto& emitter = character.add<Emitter>(engine, definition.emitterPath);
    emitter.moveTo(definition.position);
    if (!definition.particlesInFrontOfCharacter)
        emitter.toBack();
    running.push_back({&definition, emitter, engine.now()});
    // Done once before the start, so that the emitter does not begin with the size and angle from
    // its file.
    playTrack(running.back());
    follow(running.back());
    emitter.start();
    return emitter;
}

void CharacterEmitters::update() {
    // Entries whose emitter is gone have to leave first, since the loop below uses the handles
    // unchecked.
    std::erase_if(running, [](const Running& entry) { return !entry.emitter; });
    for (Running& entry : running) {
        playTrack(entry);
        follow(entry);
    }
}

std::vector<Handle<Emitter>> CharacterEmitters::stop() {
    std::vector<Handle<Emitter>> stopped;
    forEach([&stopped](Emitter& emitter) {
        emitter.stop();
        stopped.emplace_back(emitter);
    });
    running.clear();
    return stopped;
}

void CharacterEmitters::playTrack(Running& entry) const {
    const auto& track = entry.definition->particleAnimation;
    if (!track)
        return;
    // The overshoot is dropped: with a track time of 1000, a frame at 1016 starts again at 0, not
    // at 16.
    if (engine.now() - entry.loopStart > track->time)
        entry.loopStart = engine.now();

    const KeyframeStep step = keyframeStepAt(*track, engine.now() - entry.loopStart);
    if (const std::optional<Hsb> color = startColorOf(step))
        entry.emitter->setStartColor(convertHsvToRgb(*color));
    for (const auto& [name, value] : step.current.properties)
        entry.emitter->settings.set(name, value);
}

void CharacterEmitters::follow(const Running& entry) const {
    entry.emitter->scaleSizes(shownScaleOf(character));
    if (entry.definition->particlesRotateWithCharacter)
        entry.emitter->setAngle(shownAngle());
}

double CharacterEmitters::shownAngle() const {
    const Group* holder = character.parent();
    if (!holder)
        return 0;
    if (onChooser && holder->parent())
        return holder->parent()->rotation + chooserTilt + character.rotation;
    return holder->rotation;
}

} // namespace tombrelle
