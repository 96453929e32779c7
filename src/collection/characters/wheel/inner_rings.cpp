/*
 * Builds two rings of five pieces, turns them in proportion to the wheel, and recolours them for
 * the character at the pointer. `show` compares the category with the last one shown to decide
 * between a fade and an instant change, and whether to swap the names. The names hang on the outer
 * ring's body beside the pieces, so they turn with it but are not repainted with it.
 */
#include "collection/characters/wheel/inner_rings.hpp"

#include "collection/characters/wheel/arc_label.hpp"
#include "presentation/motion/color_transition.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr int pieceCount = 5;
constexpr double pieceAngle = 360.0 / pieceCount;
constexpr double innerRadius = 330;
constexpr double outerRadius = 450;
constexpr double labelRadius = outerRadius + 40;
constexpr double labelFontSize = 80;

constexpr double colorFadeTime = 500;
constexpr double labelFadeOutTime = 300;
constexpr double labelFadeInTime = 316;

} // namespace

InnerRings::Ring::Ring(Toolkit& toolkit, Group& parent, double radius, double pieceScale)
    : body(parent.add<Group>()), pieces(body.add<Group>()) {
    for (int index = 0; index < pieceCount; ++index) {
        Image& piece = toolkit.addImage(pieces, "platform-3-charactersscreen.png", {.scale = pieceScale});
        piece.moveTo(polar(index * pieceAngle, radius));
        // Every 72 degrees, with a quarter turn added so that each piece lies along the circle.
        piece.rotation = index * pieceAngle + 90;
    }
}

void InnerRings::Ring::paint(Scope& scope, Color goal, bool gradually) {
    // `color` is already the goal while a fade runs, so asking for the same colour again does not
    // restart it.
    if (goal == color)
        return;
    color = goal;
    fade.cancel();
    // The pieces share one colour, so the first speaks for all. Read after the cancel, it lets a
    // new fade start from where the old one stopped.
    const Color present = static_cast<const Image&>(*pieces.children().front()).fillColor();
    if (gradually)
        fade = fromtocolor(scope, pieces, present, goal, {.time = colorFadeTime});
    else
        pieces.setFillColor(goal);
}

InnerRings::InnerRings(Toolkit& toolkit)
    : Actor(toolkit.engine), toolkit(toolkit), inner(toolkit, *this, innerRadius, 0.69),
      outer(toolkit, *this, outerRadius, 0.95) {}

// A wheel turn of 40 degrees gives 20 inside and -30 outside.
void InnerRings::follow(double wheelRotation) {
    inner.body.rotation = 0.5 * wheelRotation;
    outer.body.rotation = -0.75 * wheelRotation;
}

void InnerRings::show(const CharacterDefinition& character) {
    const ChooserColors colors(character);
    const bool isNewCategory = shownCategory != character.categoryIdx;
    // The first character is painted at once, as there is nothing to fade from. Within a category,
    // a differing colour is also set at once.
    const bool gradually = shownCategory && isNewCategory;
    inner.paint(scope, colors.pale, gradually);
    outer.paint(scope, colors.tinted, gradually);
    if (isNewCategory)
        swapLabels(character.categoryIdx, colors.label);
    shownCategory = character.categoryIdx;
}

std::unique_ptr<Group> InnerRings::makeLabels(const Toolkit& toolkit, CategoryId category, Color color) {
    const std::string name = toolkit.language.categoryName(category);
    auto labels = std::make_unique<Group>();
    // `arcLabel` centres on twelve o'clock, so the added 90 brings the first name to three
    // o'clock, over the first piece.
    for (int index = 0; index < pieceCount; ++index)
        labels->insert(arcLabel(toolkit, labelRadius, name, labelFontSize, color)).rotation = index * pieceAngle + 90;
    return labels;
}

void InnerRings::swapLabels(CategoryId category, Color color) {
    // Names still fading in are removed at once, so quick changes do not pile up half-visible
    // words.
    if (labelsFadeIn.isRunning()) {
        labelsFadeIn.cancel();
        labels.remove();
    } else if (labels) {
        // The callback keeps its own handle, because `labels` will point to the new names by the
        // time the fade ends.
        scope.transition(
            *labels, {.alpha = 0, .time = labelFadeOutTime, .onComplete = [old = labels]() mutable { old.remove(); }});
    }
    labels = outer.body.insert(makeLabels(toolkit, category, color));
    labels->alpha = 0;
    labelsFadeIn = scope.transition(*labels, {.alpha = 1, .time = labelFadeInTime});
}

} // namespace tombrelle
