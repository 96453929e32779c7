// The "+40" and its star that a widget shows when it pays out.
#pragma once

namespace tombrelle {

class Group;
class Toolkit;

// Where the line sits in its widget: the text's centre is moved by shares of its own size, and the star stands just
// right of it, raised a little.
struct RewardLineLook {
    double starScale = 0.6;
    double textShiftX = 0; // of the text's width
    double textShiftY = 0; // of the text's height
    double starGap = 0;
    double starRise = 0;
};

// Both parts start fully transparent.
Group& addRewardLine(const Toolkit& toolkit, Group& parent, int amount, const RewardLineLook& look);

} // namespace tombrelle
