#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "gameplay/board/board_view.hpp"
#include "gameplay/rings/ring_geometry.hpp"
#include "gameplay/rings/ring_layout.hpp"
#include "gameplay/rings/score_indicator.hpp"
#include "presentation/tweens/dotted_rings_tweens.hpp"
#include "support/test_toolkit.hpp"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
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

// How far a point lies from the nearest edge of a piece, along the ring's face: below 0 when it lies on a piece.
double clearanceFromPieces(const RingLayout& layout, Point point) {
    const double angle = angleOf(point);
    double nearest = 360;
    for (int piece = 0; piece < layout.size(); ++piece) {
        const PieceSpan& span = layout[piece];
        for (const double turn : {-360.0, 0.0, 360.0}) {
            if (span.start + turn < angle && angle < span.end + turn)
                return -1;
            nearest = std::min({nearest, std::abs(angle - span.start - turn), std::abs(angle - span.end - turn)});
        }
    }
    return std::hypot(point.x, point.y) * std::sin(radians(nearest));
}

struct Screen {
    const char* device;
    int pixelWidth;
    int pixelHeight;
};

// A label lies in its gap, beneath the pieces beside it, so a letter that reaches a piece merges into it, and one
// that comes within a pixel of it seems to touch it. The ring keeps its shape while it turns and sinks, but shrinks
// on the screen, so the gap is narrowest in pixels just before the ring sinks into the core.
TEST(ScoreIndicator, NoLetterOfAnyLanguageComesWithinAPixelOfAPieceOnAnyScreen) {
    const std::vector<std::vector<int>> mixes = everyMixOfPieces();
    ASSERT_GT(mixes.size(), 50U);
    for (const Screen& screen : {Screen{"desktop", 640, 960}, Screen{"ipad", 1536, 2048}, Screen{"amazon", 480, 800}})
        for (const std::string& code : everyLanguage()) {
            TestToolkit kit(engineSettings(screen.pixelWidth, screen.pixelHeight), {.language = code});
            RunFlags runFlags;
            DottedRingsTweens tweens(kit.toolkit.WNtweenPerf, kit.engine.random);
            const FieldContext context{kit.toolkit, kit.theme, kit.player, runFlags, tweens};
            for (const TextKey label : {texts::gameplayBestScoreLabel, texts::gameplayPreviousScoreLabel,
                                        texts::gameplayTodaysBestScoreLabel, texts::gameplayAverageScoreLabel}) {
                std::set<std::string> touching;
                double fewestPixels = std::numeric_limits<double>::max();
                for (const std::vector<int>& spreads : mixes) {
                    const RingLayout layout(spreads);
                    // The label's ring is drawn at the scale of its first piece.
                    const double firstWidth =
                        kit.toolkit.frame(fmt::format("platform-{}-base.png", spreads.front() / 10)).size.width;
                    const double pixelsPerUnit =
                        chordFitScale(properties::minimumRingSize, spreads.front(), firstWidth) *
                        BoardView::platformsScale * kit.engine.screen.pixelsPerUnit;
                    auto& indicator = kit.engine.stage.add<ScoreIndicator>(context, layout, label, Color::white());
                    for (const Text* caption : textsBelow(indicator)) {
                        const Bounds ink = caption->localInkBounds();
                        for (const Point& corner : {Point{ink.xMin, ink.yMin}, Point{ink.xMax, ink.yMin},
                                                    Point{ink.xMin, ink.yMax}, Point{ink.xMax, ink.yMax}}) {
                            const Point onRing = indicator.contentToLocal(caption->localToContent(corner));
                            const double pixels = clearanceFromPieces(layout, onRing) * pixelsPerUnit;
                            fewestPixels = std::min(fewestPixels, pixels);
                            if (pixels < 1)
                                touching.insert(fmt::format("{} pieces with gaps of {}", layout.size(),
                                                            layout[1].start - layout[0].end));
                        }
                    }
                    indicator.removeSelf();
                    kit.engine.stage.freeRemoved();
                }
                EXPECT_TRUE(touching.empty())
                    << screen.device << " " << code << " " << kit.language.text(label) << " comes " << fewestPixels
                    << " pixels near the pieces on rings of " << fmt::format("{}", fmt::join(touching, "; "));
            }
        }
}

} // namespace
} // namespace tombrelle::test
