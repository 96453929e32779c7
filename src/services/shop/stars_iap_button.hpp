// One row of the stars shop: a product's icon, what it gives, its bonus and its price, or a tick once it is owned.
#pragma once

#include "core/language/language_text.hpp"
#include "services/shop/shop_row.hpp"

namespace tombrelle {

class Player;

struct StarsRowData {
    std::string iapId;                       // the product type
    LanguageText gainAmount;                 // what it gives, in its own size
    std::optional<LanguageText> description; // a second line below
    std::string saveValue;                   // the bonus
    std::string iconName;
    std::string iapCost; // the price label until the store's price comes
};

class StarsIAPButton : public ShopRow {
public:
    StarsIAPButton(Toolkit& toolkit, int number, const Player& player, StarsRowData data);

    const std::string& fieldId() const { return data.iapId; }
    const std::string& iapCost() const { return data.iapCost; }
    void setPrice(std::string price);

    // Stands where the price button was: the product is owned.
    void generateTick();

private:
    void addWords();
    void addEdgeLines();
    void generateBuyButton();

    StarsRowData data;
    const int number;
    Handle<Image> tick;
};

} // namespace tombrelle
