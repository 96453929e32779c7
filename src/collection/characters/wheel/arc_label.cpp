/*
 * Sets each letter on the circle by its own measured width, then turns the whole word back by half
 * its length to centre it.
 */
#include "collection/characters/wheel/arc_label.hpp"

#include "core/util/strings.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

std::unique_ptr<Group> arcLabel(const Toolkit& toolkit, double radius, std::string_view text, double fontSize,
                                Color color) {
    constexpr double letterSpacing = 2;

    auto label = std::make_unique<Group>();
    auto& letters = label->add<Group>();
    double written = 0;
    // Steps by whole UTF-8 characters, since a letter may take several bytes.
    for (std::size_t index = 0; index < text.size();) {
        const Utf8Character character = getCharAndByte(text, index);
        index = character.lastByte + 1;

        Text& letter = toolkit.addText(letters, std::string(character.shown()), {.fontSize = fontSize, .color = color});
        // Arc length over radius: 47 + 2 units at radius 490 make 0.1 radians, about 5.7 degrees.
        // The letter stands in the middle of that, at about 2.9.
        const double angle = degrees((letter.width() + letterSpacing) / radius);
        letter.rotation = written + angle / 2;
        letter.moveTo(polar(letter.rotation - 90, radius));
        written += angle;
    }
    // The inner group takes this turn, which leaves the returned group's rotation free for the
    // caller.
    letters.rotation = -written / 2;
    return label;
}

} // namespace tombrelle
