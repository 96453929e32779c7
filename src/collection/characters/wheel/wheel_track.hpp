// Where each character lies along the chooser's wheel. The list is longer than a circle and repeats without end in both
// directions, so places and angles here never wrap, and the wheel has no seam however many characters there are.
#pragma once

#include "core/definitions/character_definition.hpp"

#include <span>

namespace tombrelle {

inline constexpr int wheelSlotCount = 17;

class WheelTrack {
public:
    static constexpr double pitch = 360.0 / wheelSlotCount - 0.945;
    static constexpr double categoryGap = 8;

    // The wheel shows the definitions in reverse. They have to outlive the track.
    explicit WheelTrack(std::span<const CharacterDefinition> definitions);

    const CharacterDefinition& characterAt(int place) const { return *items[indexOf(place)].character; }
    double angleAt(int place) const;

    // The place closest to the angle.
    int findNearest(double angle) const;

    // Where the character lies in the same run through the list as `from`.
    int placeOf(int characterId, int from = 0) const;

    // The first place at or after `from` where the character lies.
    int placeAhead(int characterId, int from) const;

    // Where the wheel opens: the same few places before any character, so that it has something to spin past, and
    // no further than that even for the first characters of the list.
    int openingPlace(int characterId) const;

    // Any 17 places in a row have a slot each.
    static int slotOf(int place);

private:
    struct Item {
        const CharacterDefinition* character;
        double realAngle;
    };

    int count() const { return static_cast<int>(items.size()); }
    int indexOf(int place) const;

    std::vector<Item> items; // by rising angle
    double lap = 0;          // the degrees after which the list repeats
};

} // namespace tombrelle
