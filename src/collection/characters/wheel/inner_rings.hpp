// The two decorative rings inside the wheel. They wear the current category's colours, and the outer one its name.
#pragma once

#include "collection/characters/chooser_colors.hpp"
#include "engine/display/actor.hpp"

namespace tombrelle {

class Toolkit;

class InnerRings : public Actor {
public:
    explicit InnerRings(Toolkit& toolkit);

    // Both turn more slowly than the characters do, and the outer one against them.
    void follow(double wheelRotation);

    // Fades over when the category is another than before.
    void show(const CharacterDefinition& character);

    // The category's name, once for each piece of the outer ring.
    static std::unique_ptr<Group> makeLabels(const Toolkit& toolkit, CategoryId category, Color color);

private:
    struct Ring {
        Ring(Toolkit& toolkit, Group& parent, double radius, double pieceScale);
        void paint(Scope& scope, Color goal, bool gradually);

        Group& body;
        Group& pieces;
        Color color; // at the end of the fade
        Transition fade;
    };

    void swapLabels(CategoryId category, Color color);

    Toolkit& toolkit;
    Ring inner;
    Ring outer;
    std::optional<CategoryId> shownCategory;
    Handle<Group> labels;
    Transition labelsFadeIn;
};

} // namespace tombrelle
