// One worded text of the game, with the look that suits it in its language.
#pragma once

#include "core/properties/interface.hpp"
#include "engine/text/text.hpp"

#include <optional>
#include <string>

namespace tombrelle {

struct LanguageText {
    // For a text object; the size given here serves where the entry has none.
    TextOptions options(double fallbackSize = 32) const {
        return {.text = text,
                .font = font.value_or(properties::verurFont),
                .fontSize = fontSize.value_or(fallbackSize),
                .align = align.value_or(Align::left)};
    }

    std::string text;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<Align> align;
};

// Names an entry that every language has.
struct TextKey {
    std::string_view name;
};

} // namespace tombrelle
