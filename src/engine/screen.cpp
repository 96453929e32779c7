#include "engine/screen.hpp"

namespace tombrelle {

namespace {

// The sharpest variant that the screen deserves, or the plain pictures on a screen below every threshold.
PictureVariant variantFor(const std::vector<PictureVariant>& variants, double pixelsPerUnit) {
    PictureVariant best;
    for (const PictureVariant& variant : variants)
        if (variant.fromPixelsPerUnit <= pixelsPerUnit && variant.fromPixelsPerUnit >= best.fromPixelsPerUnit)
            best = variant;
    return best;
}

} // namespace

Screen::Screen(const ContentSettings& settings, int pixelWidth, int pixelHeight)
    : pixelWidth(pixelWidth), pixelHeight(pixelHeight),
      pixelsPerUnit(std::min(pixelWidth / settings.size.width, pixelHeight / settings.size.height)),
      content(settings.size), width(pixelWidth / pixelsPerUnit), height(pixelHeight / pixelsPerUnit),
      x((content.width - width) / 2), y((content.height - height) / 2), center(content.width / 2, content.height / 2),
      variant(variantFor(settings.variants, pixelsPerUnit)) {}

} // namespace tombrelle
