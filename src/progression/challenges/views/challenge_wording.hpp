// What the views of the challenges share in setting their texts.
#pragma once

#include "core/language/language_text.hpp"

namespace tombrelle {

inline constexpr Color plateGrey = Color::grey(0.161);

// A description keeps its own font and size where it has them.
inline LanguageText inStyleOf(LanguageText description, const LanguageText& style) {
    if (!description.font)
        description.font = style.font;
    if (!description.fontSize)
        description.fontSize = style.fontSize;
    return description;
}

} // namespace tombrelle
