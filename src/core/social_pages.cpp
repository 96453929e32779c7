/*
 * Tries one address after another until the system opens one, so the web page follows when the
 * app's address is refused.
 */
#include "core/social_pages.hpp"

namespace tombrelle {

bool SocialPages::socialPluginOpen(SocialService service, std::string_view page) const {
    if (device.isSimulator)
        return false;

    const std::string name(page);
    if (service == SocialService::twitter)
        return system.openURL(settings.TWITTER_APP_URL + name) || system.openURL(settings.TWITTER_WEB_URL + name);

    const std::string address = settings.FACEBOOK_WEB_URL + name;
    // On iOS the app's address is skipped and the web address is the only try.
    return (!device.isIOS() && system.openURL(settings.FACEBOOK_APP_URL + address)) || system.openURL(address);
}

} // namespace tombrelle
