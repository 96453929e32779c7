// A disc cut into coloured slices, clockwise from twelve o'clock. Its centre is the group's origin.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

#include <vector>

namespace tombrelle {

class Toolkit;

struct PieValue {
    double percentage = 0; // of the full circle; an entry of 0 or less gets no slice
    Color color;
    bool fillObject = false;
    bool removeObject = false;
};

// The percentages are not normalised: what passes 100 starts at twelve o'clock again and covers the earlier slices.
struct PieDescription {
    std::vector<PieValue> values;
    int radius = 0;
    bool noStroke = false;
};

// A wedge that reaches well past the disc, so that the pie's mask alone shapes its curved edge.
class PieSlice : public Polygon {
public:
    PieSlice(double radius, double startAngle, double percentage);

    // Moves the slice's end and leaves its start.
    void setPercentage(double percentage);

    // The outline follows the fill.
    void setFillColor(Color color) override;

private:
    double radius;
    double startAngle;
};

class PieChart : public Group {
public:
    PieChart(const Toolkit& toolkit, const PieDescription& description);

    // One for each entry above 0 percent, and those of them that were marked.
    std::vector<Handle<PieSlice>> slices;
    std::vector<Handle<PieSlice>> fillObjects;
    std::vector<Handle<PieSlice>> removeObjects;

    // The disc, not the slices that reach past it.
    Bounds localBounds() const override { return disc; }

private:
    Bounds boundsUnder(const Transform& transform) const override { return transformed(transform, disc); }
    bool hitTestContent(Point local, std::vector<Handle<DisplayObject>>&) override;

    Bounds disc;
};

// Builds the pie on top of the parent's other children.
PieChart& createPieChart(const Toolkit& toolkit, Group& parent, const PieDescription& description);

} // namespace tombrelle
