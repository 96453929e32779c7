#include "menu/good_news/reward_line.hpp"

#include "presentation/toolkit.hpp"

namespace tombrelle {

Group& addRewardLine(const Toolkit& toolkit, Group& parent, int amount, double starScale) {
    constexpr Color dark = properties::defaultDarkColor;
    auto& line = parent.add<Group>();
    line.anchorChildren = true;
    toolkit.addText(line, "+" + std::to_string(amount), {.fontSize = 48, .color = dark, .alpha = 0, .anchorX = 1});
    toolkit.addImage(line, "icon-star.png", {.x = 4, .scale = starScale, .color = dark, .alpha = 0, .anchorX = 0});
    return line;
}

} // namespace tombrelle
