/*
 * Works out factors from an object's present, already scaled size, so a factor multiplies the
 * scale that the object has.
 */
#include "presentation/widgets/text_fitting.hpp"

namespace tombrelle {

double scaleTextToBorder(const DisplayObject& object, std::optional<double> maxWidth, std::optional<double> maxHeight) {
    const auto factor = [](double length, std::optional<double> limit) {
        return limit && length > *limit ? *limit / length : 1;
    };
    // The smaller factor meets both limits: 300 by 50 within 200 by 40 gives 0.67 and 0.8, so
    // 0.67.
    return std::min(factor(object.scaledWidth(), maxWidth), factor(object.scaledHeight(), maxHeight));
}

std::optional<double> scaleTextToFit(const DisplayObject& object, double maxWidth) {
    if (object.scaledWidth() <= maxWidth)
        return std::nullopt;
    return maxWidth / object.scaledWidth();
}

void shrinkToFit(DisplayObject& object, double maxWidth, std::optional<double> maxHeight) {
    object.scaleBy(scaleTextToBorder(object, maxWidth, maxHeight));
}

} // namespace tombrelle
