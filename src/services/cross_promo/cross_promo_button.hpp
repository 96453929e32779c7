// The menu's round advert for another game, with that game's mascot moving in it.
#pragma once

#include "presentation/buttons/disc_button.hpp"
#include "services/cross_promo/cross_promo.hpp"
#include "services/cross_promo/promo_links.hpp"

namespace tombrelle {

struct MenuFlags;
class Skeleton;

struct CrossPromoOptions {
    PromoItem promoData;
    Callback removeMe;       // the first thing that a tap does; may be empty
    std::string targetStore; // to offer on Android; empty for any
};

class CrossPromoButton : public DiscButton {
public:
    CrossPromoButton(Toolkit& toolkit, const PromoLinks& links, MenuFlags& menuFlags, CrossPromoOptions options);

    // Removing the button stops it too.
    void animate();
    void stopAnimation();

private:
    void addMascot(const PromoItem& item);
    void addCaption();

    Handle<Skeleton> mascot;
};

} // namespace tombrelle
