// The "+40" and its star that a widget shows when it pays out.
#pragma once

namespace tombrelle {

class Group;
class Toolkit;

// Centred on the parent's origin. The text and the star both start fully transparent.
Group& addRewardLine(const Toolkit& toolkit, Group& parent, int amount, double starScale);

} // namespace tombrelle
