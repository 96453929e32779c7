/*
 * Turns the list of characters that can still be won into sectors of a wheel, and then picks a
 * stop angle and a winner that agree with each other. The sectors come first; the slices to draw
 * and the result are both derived from them, so the picture and the outcome need the same sectors.
 * Early draws try a fixed category, and the rest are left to the angle.
 */
#include "collection/characters/draw/draw_odds.hpp"

#include "core/hsb.hpp"
#include "engine/random.hpp"

#include <cmath>

namespace tombrelle {
namespace {

constexpr double borderClearance = 10;
constexpr double separatorPercentage = 1;
constexpr Color separatorColor = Color::grey(0.16);

// Null when the number is outside the fixed order, or when the category has no sector or too
// narrow a one. The caller then falls back to a random angle. The pointer leads into `sectors` and
// lives no longer than they do.
const DrawSector* orderedSector(std::span<const DrawSector> sectors, int drawNumber) {
    if (drawNumber < 1 || drawNumber > std::ssize(properties::charactersUnlockOrder))
        return nullptr;
    const auto sector =
        std::ranges::find(sectors, properties::charactersUnlockOrder[drawNumber - 1], &DrawSector::category);
    return sector != sectors.end() && sector->holdsWholeDegree() ? &*sector : nullptr;
}

} // namespace

std::vector<PieValue> drawWheelSlices(std::span<const DrawSector> sectors) {
    // A lone sector fills the circle and needs no gap. Otherwise the gap is taken out of the
    // sector, so a share of 25 becomes slices of 24 and 1, and the borders stay where the angles
    // expect them.
    const double separator = sectors.size() > 1 ? separatorPercentage : 0;
    std::vector<PieValue> slices;
    for (const DrawSector& sector : sectors) {
        slices.push_back(
            {.percentage = sector.percentage - separator, .color = convertHsvToRgb(categoryOf(sector.category).hsb)});
        slices.push_back({.percentage = separator, .color = separatorColor});
    }
    return slices;
}

// False for a range turned inside out: 1 candidate of 20 in the first sector spans 18 degrees,
// which leaves 10 to 8. `chooseDrawResult` relies on this before it rounds both ends inward.
bool DrawSector::holdsWholeDegree() const {
    return std::ceil(winsFrom) <= winsTo;
}

std::vector<DrawSector> drawSectors(const CharacterList& candidates) {
    const auto total = static_cast<double>(candidates.size());
    std::vector<DrawSector> sectors;
    double before = 0;
    for (const CategoryId category : properties::drawnCategories) {
        DrawSector sector{.category = category};
        std::ranges::copy_if(candidates, std::back_inserter(sector.candidates),
                             [category](const CharacterDefinition* each) { return each->categoryIdx == category; });
        const auto count = static_cast<double>(sector.candidates.size());
        // Also keeps an empty list from dividing by zero, as then no category gets past this line.
        if (count == 0)
            continue;

        // A sector that fills the circle has no border to keep clear of. With 10 of 40 candidates,
        // the first sector spans 0 to 90 and wins from 10 to 80; the next, with the other 30, wins
        // from 100 to 350.
        const double clearance = count == total ? 0 : borderClearance;
        sector.percentage = 100 * count / total;
        sector.winsFrom = 360 * before / total + clearance;
        sector.winsTo = 360 * (before + count) / total - clearance;
        sectors.push_back(std::move(sector));
        before += count;
    }
    return sectors;
}

DrawResult chooseDrawResult(std::span<const DrawSector> sectors, int drawNumber, Random& random) {
    if (const DrawSector* sector = orderedSector(sectors, drawNumber)) {
        // Whole degrees inside the range, so that the wheel stops where the label names the category won.
        const int angle =
            random.between(static_cast<int>(std::ceil(sector->winsFrom)), static_cast<int>(std::floor(sector->winsTo)));
        return {random.pick(sector->candidates), angle};
    }
    // The widest sector covers at least a third of the circle, so this ends soon.
    if (sectors.empty())
        return {};
    // An angle near a border belongs to nobody and is drawn again. The clearance costs each sector
    // 20 degrees, so narrow categories win somewhat less often than their share.
    while (true) {
        const int angle = random.upTo(360);
        for (const DrawSector& sector : sectors)
            if (sector.wins(angle))
                return {random.pick(sector.candidates), angle};
    }
}

} // namespace tombrelle
