// What the parts of the ring field share: the live rings, the hero's place among them, and the field's mode.
#pragma once

#include <vector>

namespace tombrelle {

class Ring;

// The rings in play, the inner one first. They are numbered consecutively, leave on the inside and join on the outside.
class LiveRings {
public:
    auto begin() const { return rings.begin(); }
    auto end() const { return rings.end(); }

    int generatedRings() const { return static_cast<int>(rings.size()); }
    int ringsSinceStart() const { return innerNumber + generatedRings() - 1; }

    // Counts from 1, the inner ring.
    Ring& getInnerRing(int place = 1) const { return *rings[place - 1]; }
    Ring& outerRing() const { return *rings.back(); }

    // Null when that ring is gone or not built yet.
    Ring* find(int ringNumber) const;

    void add(Ring& ring);
    Ring& takeInnerRing();
    void renumberFrom(int ringNumber);

private:
    std::vector<Ring*> rings;
    int innerNumber = 1;
};

struct FieldState {
    // The hero turns with its ring: its angle in the field is that ring's rotation less `heroAngle`.
    int heroRing = 0;
    double heroAngle = 0;

    LiveRings rings;
    int currentScore = 0; // counts landings, whatever they were worth
    bool mainMenuShown = true;
    bool powerupSpawnForbidden = false;
    bool powerupTaken = false; // since the launch
};

} // namespace tombrelle
