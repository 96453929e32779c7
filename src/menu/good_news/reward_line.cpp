/*
 * Builds the amount and its star as two children of a new group, which callers fade in through its
 * children.
 */
#include "menu/good_news/reward_line.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {

Group& addRewardLine(const Toolkit& toolkit, Group& parent, int amount, const RewardLineLook& look) {
    constexpr Color dark = properties::defaultDarkColor;
    auto& line = parent.add<Group>();
    Text& text = toolkit.addText(line, "+" + std::to_string(amount), {.fontSize = 48, .color = dark, .alpha = 0});
    // Moved before the star is placed, since the star reads the text's bounds: a shift of -0.26
    // puts a text 100 wide at -26.
    text.moveTo({look.textShiftX * text.width(), look.textShiftY * text.height()});
    toolkit.addImage(line, "icon-star.png",
                     {.x = text.boundsInParent().xMax + look.starGap,
                      .y = text.y - look.starRise,
                      .scale = look.starScale,
                      .color = dark,
                      .alpha = 0,
                      .anchorX = 0});
    return line;
}

} // namespace tombrelle
