#include "engine/render/bitmap.hpp"
#include "gameplay/rings/ring_geometry.hpp"
#include "gameplay/rings/ring_piece.hpp"
#include "support/test_toolkit.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace tombrelle::test {
namespace {

// The plain sheet of the pieces, and where a frame's picture lies in it.
struct PieceSheet {
    PieceSheet() : bitmap(readBitmap(resourceFolder() / "graphics/imagesheets/imagesheet_gameplay0.png").value()) {}

    Point originOf(const std::string& frameName) const {
        const auto table =
            nlohmann::json::parse(std::ifstream(resourceFolder() / "imagesheets/imagesheet_gameplay0.json"));
        const auto& frame = table["spriteInfo"]["frames"].at(table["frameInfo"].at(frameName).get<std::size_t>() - 1);
        return {frame["x"].get<double>() - frame["sourceX"].get<double>(),
                frame["y"].get<double>() - frame["sourceY"].get<double>()};
    }

    // Bilinear, as the screen samples it: 0 to 255.
    double alpha(Point at) const {
        const double x = at.x - 0.5;
        const double y = at.y - 0.5;
        const double left = std::floor(x);
        const double top = std::floor(y);
        const auto pixel = [&](double column, double row) {
            return bitmap.at(static_cast<int>(column), static_cast<int>(row))[3];
        };
        const auto along = [&](double row) { return std::lerp(pixel(left, row), pixel(left + 1, row), x - left); };
        return std::lerp(along(top), along(top + 1), y - top);
    }

    Bitmap bitmap;
};

// Each piece placed as a ring places it, and looked at along three circles: the one on which the hero stands and
// two across the piece's depth. The picture is opaque exactly where the landing test takes the hero's angle.
TEST(RingPiece, ShowsTheAnglesOnWhichTheHeroCanLand) {
    constexpr double signedRadius = -500;
    constexpr double step = 0.01;
    // Edges are smoothed over a pixel, which is a unit of the plain sheet.
    constexpr double smoothing = 0.75;
    TestToolkit kit;
    Group& ring = kit.engine.stage.add<Group>();
    const PieceSheet sheet;
    for (const int spread : {20, 30, 40}) {
        const PieceSpan span{.start = 35, .end = 35.0 + spread};
        RingPiece& piece = ring.add<RingPiece>(kit.toolkit, span, ring);
        piece.setRadius(signedRadius);
        const auto& base = dynamic_cast<const Image&>(*piece.children().front());
        const Point sheetOrigin = sheet.originOf(fmt::format("platform-{}-base.png", spread / 10));
        const Point pictureOrigin{base.localBounds().xMin, base.localBounds().yMin};
        for (const double depth : {30.0, standingDepth, 100.0}) {
            const double radius = signedRadius + depth * piece.xScale;
            int wrong = 0;
            for (double angle = span.start - 1; angle <= span.end + 1; angle += step) {
                const double fromEdge = std::min(std::abs(angle - span.start), std::abs(angle - span.end));
                if (radians(fromEdge) * std::abs(radius) / piece.xScale < smoothing)
                    continue;
                const Point local = base.contentToLocal(ring.localToContent(pointOnRing(radius, angle)));
                wrong += (sheet.alpha(sheetOrigin + local - pictureOrigin) >= 128) != span.holds(angle);
            }
            EXPECT_EQ(wrong, 0) << spread << " degrees, " << depth << " inside the outer edge";
        }
    }
}

} // namespace
} // namespace tombrelle::test
