// A bar with round ends, centred on its origin.
#pragma once

#include "engine/display/group.hpp"

namespace tombrelle {

class Toolkit;

// A size that is not given is the pictures' own.
struct InfoBoxOptions {
    std::optional<double> width;
    std::optional<double> height;
    Color color;
};

class InfoBox : public Group {
public:
    InfoBox(const Toolkit& toolkit, const InfoBoxOptions& options);
};

// The same bar drawn into one picture, so that no seam shows while it is see-through. Tint the result.
DisplayObject& addFlatInfoBox(const Toolkit& toolkit, Group& parent, const InfoBoxOptions& options);

} // namespace tombrelle
