/*
 * Builds each stricter answer on the one before: bare implies in front, and in front implies not
 * covered, so callers need only the strictest test that fits.
 */
#include "menu/menu_status.hpp"

#include "core/state/flags.hpp"
#include "presentation/screens/popup_screen.hpp"

namespace tombrelle {

bool MenuStatus::isCovered() const {
    return drawIsOpen || isAnyScreenOpen(stage);
}

bool MenuStatus::isInFront() const {
    return flags.mainMenuShown && !flags.notInMenu && !gameStarted && !isCovered();
}

bool MenuStatus::isBare() const {
    return isInFront() && !flags.menuAnimationInProgress;
}

} // namespace tombrelle
