#include "menu/menu_status.hpp"

#include "core/state/flags.hpp"
#include "presentation/screens/popup_screen.hpp"

namespace tombrelle {

bool MenuStatus::isCovered() const {
    const auto isScreen = [](const auto& object) { return dynamic_cast<const PopupScreen*>(object.get()) != nullptr; };
    return drawIsOpen || std::ranges::any_of(stage.children(), isScreen);
}

bool MenuStatus::isInFront() const {
    return flags.mainMenuShown && !flags.notInMenu && !gameStarted && !isCovered();
}

bool MenuStatus::isBare() const {
    return isInFront() && !flags.menuAnimationInProgress;
}

} // namespace tombrelle
