#include "gameplay/rings/score_indicator.hpp"

#include "core/profile/player.hpp"
#include "core/properties/colors.hpp"
#include "core/properties/gameplay.hpp"
#include "core/properties/ring_marks.hpp"
#include "core/util/numbers.hpp"
#include "gameplay/rings/ring_geometry.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/tweens/dotted_rings_tweens.hpp"

#include <cmath>

namespace tombrelle {
namespace {

constexpr double dotRadius = 502;
constexpr double labelRadius = 500;
constexpr Size plateSize{160, 80};
constexpr double captionWidth = 200;
constexpr double captionFontSize = 42;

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

    // The label lies beneath the pieces beside its gap, so where the gap is too narrow for the line it is drawn
    // smaller. Its inner edge, nearest the middle, is where the gap is narrowest.
    const double innerRadius = labelRadius - caption.localBounds().yMax;
    const double roomForLine = 2 * innerRadius * std::tan(radians(layout.roomInGapBefore(piece)));
    if (caption.lineWidth() > roomForLine)
        caption.scaleBy(roomForLine / caption.lineWidth());
    captions.emplace_back(caption);
}

} // namespace tombrelle
