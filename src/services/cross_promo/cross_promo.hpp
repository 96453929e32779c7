// Picks the game that the menu's cross-promotion button advertises.
#pragma once

#include "platform/device.hpp"
#include "platform/folders.hpp"
#include "services/cross_promo/promo_game.hpp"

namespace tombrelle {

struct PromoItem {
    static constexpr const char* skeletonFile = "spine.json";

    std::filesystem::path folder() const { return baseDir / cpsDir; }

    // The animation's place in the button.
    double x = 0;
    double y = 0;
    double scale = 1;

    std::optional<std::string> oneLink; // opened instead of the store page
    std::filesystem::path baseDir;
    std::string cpsDir;
    std::string appId;
};

// Whether the folder holds its placement, its skeleton and every picture of that, all of them well-formed.
bool checkCpsFiles(const std::filesystem::path& promoFolder);

// The first of the games that has a complete folder in `baseDir`.
std::optional<PromoItem> chooseCpsGame(const std::filesystem::path& baseDir, std::string_view prefix,
                                       const PromoGames& games);

class CrossPromo {
public:
    // The list is the cross-promotion client's, or null when that is not running.
    CrossPromo(const Device& device, const Folders& folders, const PromoGames* games)
        : device(device), folders(folders), games(games) {}

    // A cached promotion or else the built-in one. Nothing where there is no store for that to lead to.
    std::optional<PromoItem> getPromoData() const;

private:
    const Device& device;
    const Folders& folders;
    const PromoGames* games;
};

} // namespace tombrelle
