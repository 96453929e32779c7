/*
 * Builds the images, texts and backdrops that views place in their groups, from one shared engine,
 * language and theme. The add functions create the object in its parent, style it and return a
 * reference to it. All ways to add a text end in the overload for a LanguageText, where the
 * style's values override the entry's.
 */
#include "presentation/toolkit.hpp"

#include "core/events/input_events.hpp"
#include "presentation/widgets/text_fitting.hpp"

#include <fmt/core.h>

namespace tombrelle {
namespace {

// A template, because ImageStyle and TextStyle share these fields but no base. The scale is left
// to the callers, as only images have one in their style.
template <typename Style>
void applyStyle(DisplayObject& object, const Style& style) {
    object.moveTo({style.x, style.y});
    object.setFillColor(style.color);
    object.alpha = style.alpha;
    object.anchorX = style.anchorX;
    object.anchorY = style.anchorY;
}

} // namespace

// Keeps references to the engine, language, theme and banner room, so all of them must outlive the
// toolkit.
Toolkit::Toolkit(Engine& engine, const Language& language, const Theme& theme, const BannerRoom& bannerRoom,
                 InputLock& inputLock)
    : engine(engine), screen(engine.screen), language(language), theme(theme), bannerRoom(bannerRoom),
      sheets(engine.pictures), buttons(engine, inputLock), WNtween(engine, TweenEngine::Rate::full),
      WNtweenPerf(engine, TweenEngine::Rate::half) {}

std::unique_ptr<Image> Toolkit::img(std::string_view fileName) const {
    return std::make_unique<Image>(frame(fileName));
}

std::unique_ptr<Image> Toolkit::img(std::string_view path, Size size) const {
    return std::make_unique<Image>(engine.pictures.load(fmt::format("graphics/{}", path)), size);
}

Picture Toolkit::mask(std::string_view fileName) const {
    return engine.pictures.load(fmt::format("graphics/masks/{}", fileName));
}

Image& Toolkit::addImage(Group& parent, std::string_view fileName, const ImageStyle& style) const {
    Image& image = parent.insert(img(fileName));
    applyStyle(image, style);
    image.setScale(style.scale);
    return image;
}

Text& Toolkit::addText(Group& parent, TextKey key, const TextStyle& style) const {
    return addText(parent, language[key], style);
}

Text& Toolkit::addText(Group& parent, std::string text, const TextStyle& style) const {
    // A bare string becomes an entry with nothing but its text set, so font and size are an
    // entry's defaults unless the style names a size.
    return addText(parent, LanguageText{.text = std::move(text)}, style);
}

Text& Toolkit::addText(Group& parent, const LanguageText& entry, const TextStyle& style) const {
    TextOptions options = entry.options();
    // Size and alignment fall back to the entry's when the style has none. The width is taken from
    // the style in any case, even when it is 0.
    options.fontSize = style.fontSize.value_or(options.fontSize);
    options.align = style.align.value_or(options.align);
    options.width = style.width;

    auto& text = parent.add<Text>(engine.fonts, std::move(options));
    applyStyle(text, style);
    // Comes last, when the font size and the wrapping that decide the text's width are settled.
    if (style.maxWidth)
        shrinkToFit(text, *style.maxWidth);
    return text;
}

Rectangle& Toolkit::addBackdrop(Group& parent, Color color) const {
    // A little too tall, so that rounding never leaves a row of pixels bare.
    auto& backdrop = parent.add<Rectangle>(Size{screen.width, screen.height + 2}, color);
    // Centred, so that the 2 extra units are shared by both edges: with a height of 960 and the
    // center at 480 it reaches from -1 to 961.
    backdrop.moveTo(screen.center);
    return backdrop;
}

Color Toolkit::colorOf(Shade shade) const {
    // Only the hue comes from the theme, so a shade keeps its saturation and brightness when the
    // theme changes.
    return convertHsvToRgb({theme.hueWithOffset(shade.additionalHue), shade.saturation, shade.brightness});
}

void Toolkit::switchButtons(bool on) const {
    engine.events.dispatch(eventTypeToggleButton, {.state = on});
}

} // namespace tombrelle
