// The strip at the bottom of the screen that layouts keep free for the banner while ads are on.
#pragma once

#include "core/properties/interface.hpp"

namespace tombrelle {

struct BannerRoom {
    double height() const { return bannerDisplayed ? properties::bannerHeight : 0; }

    bool bannerDisplayed = false;
};

} // namespace tombrelle
