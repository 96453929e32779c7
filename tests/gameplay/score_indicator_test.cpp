#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "gameplay/rings/ring_layout.hpp"
#include "gameplay/rings/score_indicator.hpp"
#include "presentation/tweens/dotted_rings_tweens.hpp"
#include "support/test_toolkit.hpp"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>

namespace tombrelle::test {
namespace {

// Every mix of pieces that a ring can be built from, whatever the score: the drawing stops with less than the
// smallest piece left of the angle to fill.
std::vector<std::vector<int>> everyMixOfPieces() {
    std::set<std::vector<int>> mixes;
    for (int landings = 0; landings < 100; ++landings) {
        const double angle = angleToFill(landings);
        for (int forties = 0; forties * 40 <= angle; ++forties)
            for (int thirties = 0; forties * 40 + thirties * 30 <= angle; ++thirties)
                for (int twenties = 0; forties * 40 + thirties * 30 + twenties * 20 <= angle; ++twenties) {
                    const int filled = forties * 40 + thirties * 30 + twenties * 20;
                    if (angle - filled >= 20)
                        continue;
                    std::vector<int> spreads(forties, 40);
                    spreads.insert(spreads.end(), thirties, 30);
                    spreads.insert(spreads.end(), twenties, 20);
                    mixes.insert(spreads);
                }
    }
    return {mixes.begin(), mixes.end()};
}

std::vector<std::string> everyLanguage() {
    const auto names =
        nlohmann::json::parse(std::ifstream(resourceFolder() / "pl/varnel/vq/config/languages/languageNames.json"));
    std::vector<std::string> codes;
    for (const auto& language : names.items())
        codes.push_back(language.key());
    return codes;
}

// Clockwise from the top, from 0 to 360.
double angleOf(Point point) {
    return std::fmod(std::atan2(point.x, -point.y) * 180 / std::numbers::pi + 360, 360);
}

std::vector<const Text*> textsBelow(const Group& group) {
    std::vector<const Text*> found;
    for (const auto& child : group.children()) {
        if (const auto* text = dynamic_cast<const Text*>(child.get()))
            found.push_back(text);
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            std::ranges::copy(textsBelow(*inner), std::back_inserter(found));
    }
    return found;
}

bool liesOnAPiece(const RingLayout& layout, double angle) {
    for (int piece = 0; piece < layout.size(); ++piece)
        if (layout[piece].start < angle && angle < layout[piece].end)
            return true;
    return false;
}

// A label lies in its gap, beneath the pieces beside it, so any of its line that reaches under a piece is hidden. The
// language files give the size for a wide gap, and the label is drawn smaller where its ring's gap is narrower.
TEST(ScoreIndicator, EveryLabelOfEveryLanguageFitsTheNarrowestGapBetweenPieces) {
    const std::vector<std::vector<int>> mixes = everyMixOfPieces();
    ASSERT_GT(mixes.size(), 50U);
    for (const std::string& code : everyLanguage()) {
        TestToolkit kit(engineSettings(), {.language = code});
        RunFlags runFlags;
        DottedRingsTweens tweens(kit.toolkit.WNtweenPerf, kit.engine.random);
        const FieldContext context{kit.toolkit, kit.theme, kit.player, runFlags, tweens};
        for (const TextKey label : {texts::gameplayBestScoreLabel, texts::gameplayPreviousScoreLabel,
                                    texts::gameplayTodaysBestScoreLabel, texts::gameplayAverageScoreLabel}) {
            std::set<std::string> cut;
            for (const std::vector<int>& spreads : mixes) {
                const RingLayout layout(spreads);
                auto& indicator = kit.engine.stage.add<ScoreIndicator>(context, layout, label, Color::white());
                for (const Text* caption : textsBelow(indicator)) {
                    const Bounds box = caption->localBounds();
                    const double halfLine = caption->lineWidth() / 2;
                    for (const Point& corner : {Point{-halfLine, box.yMin}, Point{halfLine, box.yMin},
                                                Point{-halfLine, box.yMax}, Point{halfLine, box.yMax}})
                        if (liesOnAPiece(layout, angleOf(indicator.contentToLocal(caption->localToContent(corner)))))
                            cut.insert(
                                fmt::format("{} pieces, gaps of {}", layout.size(), layout[1].start - layout[0].end));
                }
                indicator.removeSelf();
                kit.engine.stage.freeRemoved();
            }
            EXPECT_TRUE(cut.empty()) << code << " " << kit.language.text(label) << " is cut on rings of "
                                     << fmt::format("{}", fmt::join(cut, "; "));
        }
    }
}

} // namespace
} // namespace tombrelle::test
