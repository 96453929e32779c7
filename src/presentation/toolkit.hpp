// The one bundle that every view is built with: pictures, texts, colours, tweens and the buttons' shared state.
#pragma once

#include "core/language/language.hpp"
#include "core/state/banner_room.hpp"
#include "core/state/theme.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "presentation/buttons/button_rules.hpp"
#include "presentation/image_sheets.hpp"
#include "presentation/shade.hpp"
#include "presentation/tweens/tween_engine.hpp"

namespace tombrelle {

struct ImageStyle {
    double x = 0;
    double y = 0;
    double scale = 1;
    Color color;
    double alpha = 1;
    double anchorX = 0.5;
    double anchorY = 0.5;
};

struct TextStyle {
    double x = 0;
    double y = 0;
    std::optional<double> fontSize; // in place of a language entry's own
    Color color;
    double width = 0; // above 0, lines wrap at this width
    std::optional<Align> align;
    std::optional<double> maxWidth; // a wider text is scaled down
    double alpha = 1;
    double anchorX = 0.5;
    double anchorY = 0.5;
};

class Toolkit {
public:
    // Loads the image sheets. Throws a ResourceError.
    Toolkit(Engine& engine, const Language& language, const Theme& theme, const BannerRoom& bannerRoom,
            InputLock& inputLock);

    // A frame of the sheets, such as "icon-star.png".
    Picture frame(std::string_view fileName) const { return sheets.frame(fileName); }
    std::unique_ptr<Image> img(std::string_view fileName) const;

    // A file below graphics/, at the given size.
    std::unique_ptr<Image> img(std::string_view path, Size size) const;

    // A file below graphics/masks/.
    Picture mask(std::string_view fileName) const;

    // Each of these builds the object on top of the parent's other children.
    Image& addImage(Group& parent, std::string_view fileName, const ImageStyle& style = {}) const;
    Text& addText(Group& parent, TextKey key, const TextStyle& style = {}) const;
    Text& addText(Group& parent, const LanguageText& entry, const TextStyle& style = {}) const;
    Text& addText(Group& parent, std::string text, const TextStyle& style = {}) const;

    // Covers all of the screen, given a parent at the origin.
    Rectangle& addBackdrop(Group& parent, Color color) const;

    Color colorOf(Shade shade) const;

    void switchButtons(bool on) const;

    Engine& engine;
    const Screen& screen;
    const Language& language;
    const Theme& theme;
    const BannerRoom& bannerRoom;
    const ImageSheets sheets;
    ButtonRules buttons;
    TweenEngine WNtween;
    TweenEngine WNtweenPerf; // at half the rate, for crowds of small things
};

} // namespace tombrelle
