// A set of emitters on a character, kept at the size and the angle at which the character is shown.
#pragma once

#include "core/definitions/character_definition.hpp"
#include "engine/display/group.hpp"
#include "engine/effects/emitter.hpp"

namespace tombrelle {

// How large a character is shown: the scales of its parent and its grandparent.
double shownScaleOf(const DisplayObject& character);

class CharacterEmitters {
public:
    CharacterEmitters(Engine& engine, Group& character, bool onChooser)
        : engine(engine), character(character), onChooser(onChooser) {}

    Emitter& start(const CharacterEmitter& definition);

    // Once a frame: plays the emitters' tracks and follows the character.
    void update();

    // Answers the emitters that were running, and forgets them.
    std::vector<Handle<Emitter>> stop();

    bool isEmpty() const { return running.empty(); }

    template <typename Visitor>
    void forEach(const Visitor& visit) const {
        for (const Running& entry : running) {
            if (entry.emitter)
                visit(*entry.emitter);
        }
    }

private:
    struct Running {
        const CharacterEmitter* definition;
        Handle<Emitter> emitter;
        double loopStart;
    };

    void playTrack(Running& entry) const;
    void follow(const Running& entry) const;
    double shownAngle() const;

    Engine& engine;
    Group& character;
    bool onChooser;
    std::vector<Running> running;
};

} // namespace tombrelle
