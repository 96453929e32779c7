// The chooser's colours: shades of the category of the character at the pointer. The random entry is colourless.
#pragma once

#include "core/definitions/character_definition.hpp"

namespace tombrelle {

struct ChooserColors {
    explicit ChooserColors(const CharacterDefinition& character);

    Color pale;     // the texts, the pointer, the buttons and the inner ring
    Color tinted;   // the middle ring
    Color label;    // the category's name on it
    Color flash;    // of the pointer
    Color pressed;  // a button that is held
    Color dimmed;   // the unlock button while the stars are too few
    Color platform; // under the character, and its name
    Color description;
};

} // namespace tombrelle
