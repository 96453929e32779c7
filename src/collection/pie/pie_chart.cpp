/*
 * Adds one wedge per positive entry, each starting where the last ended, and cuts them all to a
 * disc with one mask. The wedges are coarse polygons, so a change of percentage only moves a few
 * corners while the mask keeps the rim round. setPercentage() rebuilds a single wedge and does not
 * shift those after it.
 */
#include "collection/pie/pie_chart.hpp"

#include "presentation/toolkit.hpp"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <array>
#include <bit>
#include <span>

namespace tombrelle {
namespace {

constexpr double twelveOClock = -90;
constexpr double degreesPerPercent = 3.6;
constexpr int strokeWidth = 2;

// A whole turn would make the outline meet itself.
double sweepOf(double percentage) {
    return std::min(percentage, 99.999) * degreesPerPercent;
}

// The corners lie at twice the radius and at most 90 degrees apart, so no edge between them cuts the disc. A slice
// that grows in every frame of an animation builds its outline here rather than on the heap.
struct SliceOutline {
    std::array<Point, 7> corners;
    std::size_t count = 0;

    // The view points into this outline, so with a temporary outline it has to be used within the
    // same expression.
    std::span<const Point> points() const { return std::span(corners).first(count); }
};

SliceOutline sliceOutline(double radius, double start, double sweep) {
    const auto corner = [radius](double angle) { return polar(angle, 2 * radius); };
    const double end = start + sweep;
    if (sweep <= 180)
        return {{Point{}, corner(start), corner(start + sweep / 2), corner(end)}, 4};

    // Past 180 degrees the first step grows with the sweep from 0 to almost 90, and the others
    // divide what remains. A sweep of 270 from 0 gives corners at 45, 112.5, 146.25, 208.125 and
    // 270.
    const double first = start + (sweep - 180) / 2;
    const double second = (first + end - 90) / 2;
    const double third = (second + end - 90) / 2;
    const double fourth = (third + end) / 2;
    return {{Point{}, corner(start), corner(first), corner(second), corner(third), corner(fourth), corner(end)}, 7};
}

Picture drawMask(Camera& camera, int radius) {
    // Rounded up to a power of two: radius 100 needs 202 and gets 256.
    const double side = std::bit_ceil(static_cast<unsigned>(2 * radius + strokeWidth));
    Group drawing;
    drawing.add<Rectangle>(Size{side, side}, Color::black());
    drawing.add<Circle>(radius + strokeWidth / 2.0);
    return camera.capture(drawing, Bounds::around({}, {side, side}));
}

Picture maskFor(Engine& engine, int radius) {
    if (auto readyMade = engine.pictures.tryLoad(fmt::format("graphics/masks/mask{}.jpg", radius)))
        return *std::move(readyMade);
    return drawMask(engine.camera, radius);
}

} // namespace

PieSlice::PieSlice(double radius, double startAngle, double percentage)
    : Polygon(sliceOutline(radius, startAngle, sweepOf(percentage)).points()), radius(radius), startAngle(startAngle) {}

void PieSlice::setPercentage(double percentage) {
    setPoints(sliceOutline(radius, startAngle, sweepOf(percentage)).points());
}

void PieSlice::setFillColor(Color color) {
    Polygon::setFillColor(color);
    stroke.color = color;
}

PieChart::PieChart(const Toolkit& toolkit, const PieDescription& description)
    : disc(Bounds::around({}, {2.0 * description.radius, 2.0 * description.radius})) {
    double start = twelveOClock;
    for (const PieValue& value : description.values) {
        if (value.percentage <= 0)
            continue;
        auto& slice = add<PieSlice>(description.radius, start, value.percentage);
        // Entries of 25 and 50 start at -90 and 0 degrees.
        start += sweepOf(value.percentage);

        if (!description.noStroke)
            slice.stroke = {.width = strokeWidth, .brush = toolkit.engine.pictures.load("graphics/brush.png")};
        // Has to come after the stroke, whose assignment replaces its colour as well.
        slice.setFillColor(value.color);

        slices.emplace_back(slice);
        if (value.fillObject)
            fillObjects.emplace_back(slice);
        if (value.removeObject)
            removeObjects.emplace_back(slice);
    }
    setMask(maskFor(toolkit.engine, description.radius));
}

bool PieChart::hitTestContent(Point local, std::vector<Handle<DisplayObject>>&) {
    // The box is centred on the origin, so xMax is the radius, and the box's corners do not count
    // as hits.
    return glm::length(local) <= disc.xMax;
}

PieChart& createPieChart(const Toolkit& toolkit, Group& parent, const PieDescription& description) {
    return parent.add<PieChart>(toolkit, description);
}

} // namespace tombrelle
