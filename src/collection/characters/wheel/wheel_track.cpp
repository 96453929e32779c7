/*
 * Lays the list out once as one lap of rising angles, then answers for places outside that lap by
 * splitting them into whole laps and an index. Needs at least one definition, since back() and the
 * divisions by count() and lap rely on it.
 */
#include "collection/characters/wheel/wheel_track.hpp"

#include <cmath>

namespace tombrelle {
namespace {

constexpr double firstAngle = 16;
constexpr int openingRunUp = 10;

int modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

} // namespace

WheelTrack::WheelTrack(std::span<const CharacterDefinition> definitions) {
    // The last definition closes the lap, and the one before it opens it.
    const CharacterDefinition* previous = &definitions.back();
    for (std::size_t step = 1; step <= definitions.size(); ++step) {
        const CharacterDefinition& character = definitions[definitions.size() - 1 - step % definitions.size()];
        if (character.categoryIdx != previous->categoryIdx)
            lap += categoryGap;
        items.push_back({&character, firstAngle + lap});
        lap += pitch;
        previous = &character;
    }
}

int WheelTrack::indexOf(int place) const {
    return modulo(place, count());
}

int WheelTrack::slotOf(int place) {
    return modulo(place, wheelSlotCount);
}

double WheelTrack::angleAt(int place) const {
    // The subtraction makes the division exact for negative places too: with 40 items, place -1
    // has index 39 and lap -1.
    const int laps = (place - indexOf(place)) / count();
    return laps * lap + items[indexOf(place)].realAngle;
}

int WheelTrack::findNearest(double angle) const {
    // Once whole laps are taken off, the angle lies at or past the first item, so `after` is a
    // place beyond it and the one before is not. A tie goes to the lower place.
    const int laps = static_cast<int>(std::floor((angle - items.front().realAngle) / lap));
    const auto next = std::ranges::upper_bound(items, angle - laps * lap, {}, &Item::realAngle);
    const int after = laps * count() + static_cast<int>(next - items.begin());
    return angleAt(after) - angle < angle - angleAt(after - 1) ? after : after - 1;
}

int WheelTrack::placeOf(int characterId, int from) const {
    const auto item = std::ranges::find(items, characterId, [](const Item& each) { return each.character->id; });
    return from - indexOf(from) + static_cast<int>(item - items.begin());
}

int WheelTrack::placeAhead(int characterId, int from) const {
    const int place = placeOf(characterId, from);
    // With 40 items, from 45 and index 3, placeOf() gives 43, which is behind, so the answer is
    // 83.
    return place < from ? place + count() : place;
}

int WheelTrack::openingPlace(int characterId) const {
    return placeOf(characterId) - openingRunUp;
}

} // namespace tombrelle
