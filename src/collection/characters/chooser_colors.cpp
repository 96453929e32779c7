/*
 * Derives the colours from the hue of the character's category and varies saturation and
 * brightness by role.
 */
#include "collection/characters/chooser_colors.hpp"

namespace tombrelle {

ChooserColors::ChooserColors(const CharacterDefinition& character) {
    const Hsb& hsb = character.category().hsb;
    const auto shade = [&hsb](double saturation, double brightness) {
        return convertHsvToRgb({hsb.hue, saturation, brightness});
    };
    flash = shade(10, hsb.brightness);
    label = shade(30, 50);
    pressed = shade(10, 50);
    dimmed = shade(10, 60);

    // Only these four turn colourless for the random entry; the four above keep its category's
    // hue. For other characters, pale is the same as flash.
    pale = character.random ? Color::white() : flash;
    tinted = character.random ? Color::grey(0.9) : shade(30, hsb.brightness);
    platform = character.random ? Color::grey(0.8) : shade(50, hsb.brightness);
    description = character.random ? Color::grey(0.8) : shade(50, 50);
}

} // namespace tombrelle
