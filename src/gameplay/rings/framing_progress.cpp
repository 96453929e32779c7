/*
 * Follows one inner ring after start and dispatches its progress in each frame until the share
 * reaches 1.
 */
#include "gameplay/rings/framing_progress.hpp"

#include "core/events/board_events.hpp"
#include "core/properties/gameplay.hpp"
#include "gameplay/rings/ring.hpp"

namespace tombrelle {

void FramingProgress::start() {
    // A ring that is nearly there would make the way back a jolt.
    const bool tooClose =
        getRingNumber(field.rings.getInnerRing().radius()) < properties::finalizeBoardInnerRingMinimalNumber;
    followed = field.rings.getInnerRing(tooClose ? 2 : 1);
    startingRadius = followed->radius();
    scope.listen(enterFrame, [this] { enterFrameFinalizeBoard(); });
}

void FramingProgress::enterFrameFinalizeBoard() {
    double share = 1;
    // A start at -300, a minimum of -100 and a radius now at -200 give a share of 0.5. If the ring
    // has gone or the menu is closed, the share stays 1, so the last report is always a complete
    // one.
    if (followed && field.mainMenuShown)
        share = std::min((startingRadius - followed->radius()) / (startingRadius - properties::minimumRingSize), 1.0);
    if (share == 1)
        scope.clear();
    events.dispatch(eventTypeEnterFrameFinalizeBoard, {.percentValue = share});
}

} // namespace tombrelle
