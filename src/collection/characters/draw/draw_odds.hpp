// The wheel of a paid draw: each category's sector, where on it the wheel may stop, and who is won.
#pragma once

#include "collection/pie/pie_chart.hpp"
#include "core/definitions/characters.hpp"

#include <span>

namespace tombrelle {

class Random;

// Angles run clockwise from the pointer.
struct DrawSector {
    bool wins(double angle) const { return angle >= winsFrom && angle <= winsTo; }
    bool winsClearly(double angle) const { return angle > winsFrom && angle < winsTo; }
    bool holdsWholeDegree() const;

    CategoryId category = CategoryId::common;
    CharacterList candidates;
    double percentage = 0;

    // Well clear of the sector's borders, so that nobody doubts where the wheel has stopped. A sector that is too
    // narrow for that cannot win until it has grown.
    double winsFrom = 0;
    double winsTo = 0;
};

struct DrawResult {
    const CharacterDefinition* character = nullptr;
    int stopAngle = 0;
};

// One for each category that has a candidate, as wide as its share of them.
std::vector<DrawSector> drawSectors(const CharacterList& candidates);

// The pie of the wheel: each sector in its category's colour, with a thin dark gap after it when there are several.
std::vector<PieValue> drawWheelSlices(std::span<const DrawSector> sectors);

// Draws count from 1. The first few follow a fixed order of categories, as far as those can win. Without a sector
// nobody is won.
DrawResult chooseDrawResult(std::span<const DrawSector> sectors, int drawNumber, Random& random);

} // namespace tombrelle
