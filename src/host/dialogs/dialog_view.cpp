/*
 * Builds the whole dialog in its constructor, from top to bottom: title, illustration, text,
 * buttons. `filledHeight` is the running lower edge of the content, which each step reads to place
 * its part and then moves down, so the order of the calls is the order on the screen. Only when
 * all parts are in is the height known, and with it the card's size and scale. After that the view
 * merely reports button numbers through `onPress`.
 */
#include "host/dialogs/dialog_view.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "host/dialogs/dialog_style.hpp"

namespace tombrelle {

namespace {

constexpr double cardWidth = 540;
constexpr double padding = 32;
constexpr double innerWidth = cardWidth - 2 * padding;
constexpr double paragraphGap = 20;
constexpr double titleSize = 38;
constexpr double textSize = 28;
constexpr double labelSize = 30;
constexpr double buttonHeight = 76;
constexpr double buttonGap = 14;
constexpr double buttonRadius = 18;
constexpr double entryScale = 0.92;

} // namespace

DialogView::DialogView(Engine& engine, const Dialog& dialog, std::function<void(int)> onPress)
    : Actor(engine), engine(engine), onPress(std::move(onPress)) {
    moveTo(engine.screen.center);
    auto& ground = add<Rectangle>(engine.screen.size(), dialog.fullScreen ? dialogStyle::backdrop : dialogStyle::shade);
    // Claims each touch that reaches the ground, so none falls through to what lies below.
    scope.onTouch(ground, [](const Touch&) { return true; });

    auto& card = add<Group>();
    content = card.add<Group>();
    addParagraph(dialog.title, titleSize, dialogStyle::title);
    addIllustration(dialog);
    addParagraph(dialog.text, textSize, dialogStyle::text);
    addButtons(dialog.buttons);
    // The parts were stacked downwards from 0, so moving up by half the height centres them on the
    // card.
    content->y = -filledHeight / 2;

    const Size cardSize{cardWidth, filledHeight + 2 * padding};
    // The card can be drawn only now that its height is known, so it has to be sent behind the
    // content added before it.
    if (!dialog.fullScreen)
        card.add<Polygon>(roundedRectangle(cardSize, dialogStyle::cornerRadius), dialogStyle::card).toBack();

    // Shrinks a card that is too tall but never enlarges one. On a screen 960 high, a card of 1064
    // gets 928 / 1064, about 0.87.
    const double fittingScale = std::min(1.0, (engine.screen.height - padding) / cardSize.height);
    card.setScale(fittingScale * entryScale);
    alpha = 0;
    scope.transition(card, {.scale = fittingScale, .time = dialogStyle::fadeTime, .ease = Ease::outQuad});
    scope.transition(*this, {.alpha = 1, .time = dialogStyle::fadeTime});
}

void DialogView::addParagraph(const std::string& text, double fontSize, Color color) {
    if (text.empty())
        return;
    auto& paragraph = content->add<Text>(
        engine.fonts, TextOptions{.text = text, .fontSize = fontSize, .width = innerWidth, .align = Align::center});
    paragraph.setFillColor(color);
    // Anchors the text at its top edge, as `filledHeight` is where it begins and not its middle.
    paragraph.anchorY = 0;
    paragraph.y = filledHeight;
    filledHeight += paragraph.height() + paragraphGap;
}

void DialogView::addIllustration(const Dialog& dialog) {
    if (!dialog.illustrate)
        return;
    auto& illustration = content->add<Group>();
    illustration.y = filledHeight + dialog.illustrationHeight / 2;
    dialog.illustrate(illustration, {innerWidth, dialog.illustrationHeight});
    filledHeight += dialog.illustrationHeight + paragraphGap;
}

// Two buttons stand side by side, and any other number below each other.
void DialogView::addButtons(const std::vector<std::string>& labels) {
    const int count = static_cast<int>(labels.size());
    const int columns = count == 2 ? 2 : 1;
    const double width = (innerWidth - buttonGap * (columns - 1)) / columns;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        // The height grows once per row, at its first button, so a second button in the row shares
        // its `y`.
        if (column == 0)
            filledHeight += buttonGap + buttonHeight;
        // Counts from the middle of the content. Two buttons are (476 - 14) / 2 = 231 wide and
        // stand at -122.5 and 122.5.
        const double x = (width - innerWidth) / 2 + column * (width + buttonGap);
        addButton(i + 1, labels[i], {x, filledHeight - buttonHeight / 2}, width);
    }
}

void DialogView::addButton(int number, const std::string& label, Point center, double width) {
    auto& button = content->add<Group>();
    button.name = "dialogButton" + std::to_string(number);
    button.moveTo(center);
    auto& face = button.add<Polygon>(roundedRectangle({width, buttonHeight}, buttonRadius), dialogStyle::button);
    auto& caption = button.add<Text>(engine.fonts, TextOptions{.text = label, .fontSize = labelSize});
    // Shrinks a long label to fit its button. The lower limit of 1 keeps an empty label from
    // dividing by zero.
    caption.setScale(std::min(1.0, (width - padding) / std::max(caption.width(), 1.0)));

    scope.onTouch(button, [this, number, &button, &face](const Touch& touch) {
        // With the focus, the button still hears of a finger that slides off it, and can drop its
        // pressed colour.
        if (touch.phase == TouchPhase::began)
            engine.touches.setFocus(button, touch.id);
        const Bounds bounds = face.contentBounds();
        // A press counts only if the finger both went down and came up on the face, so sliding off
        // takes it back.
        const bool isOnButton = bounds.contains(touch.start) && bounds.contains(touch.position);
        const bool isHeld = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
        face.setFillColor(isOnButton && isHeld ? dialogStyle::pressedButton : dialogStyle::button);
        // Comes last because the answer leads `HostDialogs` to remove this very view.
        if (isOnButton && touch.phase == TouchPhase::ended)
            onPress(number);
        return true;
    });
}

} // namespace tombrelle
