// Making things fit the room they have. Nothing is ever enlarged.
#pragma once

#include "engine/display/display_object.hpp"

#include <optional>

namespace tombrelle {

// The factor, at most 1, that brings the object within both limits.
double scaleTextToBorder(const DisplayObject& object, std::optional<double> maxWidth,
                         std::optional<double> maxHeight = {});

// The factor that brings the object within the width, or nothing when it fits as it is.
std::optional<double> scaleTextToFit(const DisplayObject& object, double maxWidth);

// Scales the object by the first of these.
void shrinkToFit(DisplayObject& object, double maxWidth, std::optional<double> maxHeight = {});

} // namespace tombrelle
