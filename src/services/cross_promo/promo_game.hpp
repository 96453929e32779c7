// One game of the cross-promotion service's list. All of it comes from outside, and is checked as it is read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tombrelle {

struct PromoGameEntry {
    std::string iconFileName() const { return appId + "_" + iconVersion + ".png"; }

    std::string name;
    std::string appId; // a plain file name, like the icon's version
    std::string icon;  // its address; may be empty
    std::string iconVersion;
    std::optional<std::string> url; // opened instead of the store page
    bool manualIcon = false;        // the address is not one of the App Store's
    int order = 0;                  // from 1

    bool operator==(const PromoGameEntry&) const = default;
};

// By app id.
using PromoGames = std::map<std::string, PromoGameEntry, std::less<>>;

// Each answers nothing for a text that is no list at all, and skips the entries that are unfit.
std::optional<PromoGames> decodeGamesList(std::string_view answer, std::string_view ownAppId);
std::optional<PromoGames> decodeGamesCache(std::string_view cache);

std::string encodeGamesCache(const PromoGames& games);

// The address of an App Store icon in the size that suits an edge of so many pixels.
std::string sizedIconAddress(const std::string& address, double edgeInPixels);

} // namespace tombrelle
