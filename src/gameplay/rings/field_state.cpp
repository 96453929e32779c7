/*
 * Keeps ring numbers and positions in the list in step, so that a number turns into an index by
 * subtracting innerNumber.
 */
#include "gameplay/rings/field_state.hpp"

#include "gameplay/rings/ring.hpp"

namespace tombrelle {

// With innerNumber 5 and three rings, numbers 5 to 7 are found, and 6 is at index 1. An empty list
// finds nothing.
Ring* LiveRings::find(int ringNumber) const {
    return innerNumber <= ringNumber && ringNumber <= ringsSinceStart() ? rings[ringNumber - innerNumber] : nullptr;
}

void LiveRings::add(Ring& ring) {
    rings.push_back(&ring);
    ring.ringNumber = ringsSinceStart();
}

Ring& LiveRings::takeInnerRing() {
    Ring& ring = getInnerRing();
    rings.erase(rings.begin());
    ++innerNumber;
    return ring;
}

void LiveRings::renumberFrom(int ringNumber) {
    innerNumber = ringNumber;
    for (Ring* ring : rings)
        ring->ringNumber = ringNumber++;
}

} // namespace tombrelle
