// One row of the power-up shop: what the power-up does, a pip for each level, and the price of the next.
#pragma once

#include "core/definitions/powerups.hpp"
#include "services/shop/shop_row.hpp"

namespace tombrelle {

class Player;

class PowerupButton : public ShopRow {
public:
    struct Callbacks {
        std::function<void(int price)> upgradeCallback; // the level is raised, and has still to be paid for
        Callback onShortOfStars;
    };

    PowerupButton(Toolkit& toolkit, int number, Player& player, const PowerupDefinition& powerup, Callbacks callbacks);

private:
    int level() const;
    void generateUpgradeButton();
    void addPips();
    Image& addLevelIcon();
    void describeLevel();

    void upgrade();
    void changeIcon();
    void lightPip();
    void stampCheckMark();

    Player& player;
    const PowerupDefinition& powerup;
    Callbacks callbacks;
    Text& description;
    Handle<Image> icon;
    std::vector<Handle<Image>> pips;
};

} // namespace tombrelle
