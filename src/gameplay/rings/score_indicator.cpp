#include "gameplay/rings/score_indicator.hpp"

#include "core/profile/player.hpp"
#include "core/properties/colors.hpp"
#include "core/properties/gameplay.hpp"
#include "core/properties/ring_marks.hpp"
#include "core/util/numbers.hpp"
#include "gameplay/rings/ring_geometry.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/tweens/dotted_rings_tweens.hpp"

#include <algorithm>
#include <cmath>

namespace tombrelle {
namespace {

constexpr double dotRadius = 502;
constexpr double labelRadius = 500;
constexpr Size plateSize{160, 80};
constexpr double captionWidth = 200;
constexpr double captionFontSize = 42;

// How far a letter keeps from the pieces beside its gap, in the pieces' picture units: still more than a pixel of
// dark between them when the ring is about to sink into the core on the smallest screen.
constexpr double clearance = 12;

// The share of its size, at most all of it, at which the ink of a label keeps `clearance` from both pieces beside
// its gap, whose edges run straight out from the middle, `room` degrees to either side of the label's middle.
double shareThatClears(const Bounds& ink, double room) {
    if (ink.isNothing())
        return 1;
    const double sine = std::sin(radians(room));
    const double cosine = std::cos(radians(room));
    // A point `across` from the label's middle and `inward` from its line lies
    // (labelRadius - inward) * sine - across * cosine from the edge on its side, so the inner corners come nearest.
    double reach = 0;
    for (const double across : {-ink.xMin, ink.xMax})
        for (const double inward : {ink.yMin, ink.yMax})
            reach = std::max(reach, across * cosine + inward * sine);
    return std::min(1.0, (labelRadius * sine - clearance) / reach);
}

} // namespace

MarkedScores MarkedScores::of(Player& player) {
    return {player.getBestScore(), player.getPreviousScore(), player.getTodaysBestScore(),
            rounded(player.getAverageScore())};
}

std::optional<TextKey> MarkedScores::selectScoreIndicator(int score) const {
    if (score == bestScore)
        return texts::gameplayBestScoreLabel;
    if (score == previousScore)
        return texts::gameplayPreviousScoreLabel;
    if (score == todaysBestScore)
        return texts::gameplayTodaysBestScoreLabel;
    if (score == averageScoreRounded)
        return texts::gameplayAverageScoreLabel;
    return std::nullopt;
}

ScoreIndicator::ScoreIndicator(const FieldContext& context, const RingLayout& layout, TextKey label, Color color)
    : Actor(context.toolkit.engine), context(context) {
    name = "scoreIndicator";
    addDots();
    const double piecesPerLabel = static_cast<double>(layout.size()) / properties::scoreIndicatorsAmount;
    for (int count = 1; count <= properties::scoreIndicatorsAmount; ++count)
        addLabel(label, layout, rounded(piecesPerLabel * count) - 1);
    ScoreIndicator::setFillColor(color);
}

void ScoreIndicator::setFillColor(Color color) {
    for (const auto& dot : dots)
        dot->setFillColor(color);
    for (const auto& caption : captions)
        caption->setFillColor(color);
}

void ScoreIndicator::burst() {
    context.dottedRingsTweens.burst(*this, dots);
}

void ScoreIndicator::fadeAway() {
    scope.transition(*this, {.alpha = 0, .time = 1000, .onComplete = [this] { removeSelf(); }});
}

void ScoreIndicator::addDots() {
    const Picture picture = context.toolkit.frame("score-indicator.jpg");
    for (int count = 0; count < properties::dottedRingElementsAmount; ++count) {
        const double angle = count * 360.0 / properties::dottedRingElementsAmount;
        Image& dot = add<Image>(picture);
        dot.moveTo(polar(angle, dotRadius));
        dot.rotation = angle + 90;
        dots.emplace_back(dot);
    }
}

void ScoreIndicator::addLabel(TextKey label, const RingLayout& layout, int piece) {
    const double angle = layout.gapBefore(piece);
    Group& group = add<Group>();
    group.moveTo(pointOnRing(-labelRadius, angle));
    group.rotation = angle;
    group.add<Rectangle>(plateSize, properties::defaultDarkColor);

    TextOptions options = context.toolkit.language[label].options(captionFontSize);
    options.width = captionWidth;
    options.align = Align::center;
    Text& caption = group.add<Text>(context.toolkit.engine.fonts, options);

    // The label lies beneath the pieces beside its gap, so where the gap is too narrow for its letters it is drawn
    // smaller. The ring keeps its shape as it turns and sinks, so what clears the pieces now clears them always.
    caption.scaleBy(shareThatClears(caption.localInkBounds(), layout.roomInGapBefore(piece)));
    captions.emplace_back(caption);
}

} // namespace tombrelle
