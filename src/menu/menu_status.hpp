// Where the player is, as far as the menu's parts care: in a run, on some screen, or looking at the bare menu.
#pragma once

namespace tombrelle {

class Group;
struct MenuFlags;

class MenuStatus {
public:
    MenuStatus(const MenuFlags& flags, const Group& stage) : flags(flags), stage(stage) {}

    // A screen or the character draw lies above the menu, or waits to come back.
    bool isCovered() const;

    // The menu is in and has nothing above it. It may still be sliding.
    bool isInFront() const;

    // It is in front and at rest, so that something new may be put before the player.
    bool isBare() const;

    bool gameStarted = false; // from the start request until the menu moves back in
    bool drawIsOpen = false;

private:
    const MenuFlags& flags;
    const Group& stage;
};

} // namespace tombrelle
