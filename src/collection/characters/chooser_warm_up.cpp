/*
 * Builds a slot and a set of labels for one character at a time, so that their loading is spread
 * over many frames.
 */
#include "collection/characters/chooser_warm_up.hpp"

#include "collection/characters/wheel/inner_rings.hpp"
#include "collection/characters/wheel/wheel_slot.hpp"
#include "core/definitions/characters.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

// What is built here is thrown away, but the engine keeps the pictures and the glyphs.
void warmUp(Toolkit& toolkit, const CharacterDefinition& character) {
    Group scratch;
    // A character with a page to like is built in its locked look, the others unlocked.
    scratch.add<WheelSlot>(toolkit, character, SlotOptions{.locked = character.like.has_value()});
    scratch.insert(InnerRings::makeLabels(toolkit, character.categoryIdx, {}));
    scratch.removeChildren();
    for (const CharacterEmitter& emitter : character.passiveParticles)
        toolkit.engine.particles.load(emitter.emitterPath);
}

} // namespace

void warmUpChooser(Scope& scope, Toolkit& toolkit, const Characters& characters) {
    // The closure keeps the iterator between calls. The repeat count stops it at the end of the
    // list, so count() must match the number of entries.
    scope.every(
        1, [&toolkit, next = characters.charactersGetAllData().begin()]() mutable { warmUp(toolkit, *next++); },
        characters.count());
}

} // namespace tombrelle
