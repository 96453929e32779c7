/*
 * Prefers the promotion's own link, and otherwise fills in the store popup for iOS or Android; a
 * simulator counts as iOS.
 */
#include "services/cross_promo/promo_links.hpp"

namespace tombrelle {

void PromoLinks::open(const std::optional<std::string>& link, const std::string& appId,
                      const std::string& targetStore) const {
    if (link)
        system.openURL(*link);
    else if (device.isIOS() || device.isSimulator)
        dialogs.showStorePopup({.iOSAppId = appId});
    else
        dialogs.showStorePopup({.androidPackage = appId, .supportedStore = targetStore});
}

} // namespace tombrelle
