/*
 * Finds the promotion to show by trying the cached folders first and falling back on built-in
 * values. One reader, readCompleteFolder, decides whether a folder is usable and turns a
 * ResourceError into an empty result, so checkCpsFiles and chooseCpsGame apply the same test. The
 * reader yields the placement and the optional link; chooseCpsGame adds the location and the app
 * id.
 */
#include "services/cross_promo/cross_promo.hpp"

#include "core/log.hpp"
#include "core/properties/services.hpp"
#include "engine/effects/skeleton_reader.hpp"
#include "engine/json_file.hpp"
#include "engine/json_number.hpp"
#include "engine/render/bitmap.hpp"

namespace tombrelle {

namespace {

constexpr double defaultItemY = -50;

PromoItem readPlacement(const std::filesystem::path& promoFolder) {
    return readJsonFile(promoFolder / "data.json", [](const nlohmann::json& data) {
        PromoItem item{.x = numberAt<double>(data, "x", 0.0),
                       .y = numberAt<double>(data, "y", 0.0),
                       .scale = numberAt<double>(data, "scale", 1.0)};
        if (data.contains("oneLink"))
            item.oneLink = data["oneLink"].get<std::string>();
        return item;
    });
}

// The folder, directory name and app id are still empty in the result, and chooseCpsGame sets
// them.
std::optional<PromoItem> readCompleteFolder(const std::filesystem::path& promoFolder) {
    try {
        PromoItem item = readPlacement(promoFolder);
        // The bitmaps are read only to prove that they can be. The first bad one throws to the
        // handler below, so the remaining slots are not tried.
        for (const SkeletonData::Slot& slot : readSkeletonData(promoFolder / PromoItem::skeletonFile).slots)
            if (!readBitmap(promoFolder / slot.pictureFile))
                throw ResourceError(promoFolder / slot.pictureFile, "is missing or is not a picture");
        return item;
    } catch (const ResourceError& error) {
        log::debug("incomplete promotion: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

bool checkCpsFiles(const std::filesystem::path& promoFolder) {
    return readCompleteFolder(promoFolder).has_value();
}

std::optional<PromoItem> chooseCpsGame(const std::filesystem::path& baseDir, std::string_view prefix,
                                       const PromoGames& games) {
    // The map runs in the text order of its keys, not by the entries' order field: "10" is tried
    // before "9".
    for (const auto& [appId, game] : games) {
        const std::string cpsDir = std::string(prefix) + appId;
        if (std::optional<PromoItem> item = readCompleteFolder(baseDir / cpsDir)) {
            item->baseDir = baseDir;
            item->cpsDir = cpsDir;
            item->appId = game.appId;
            return item;
        }
    }
    return std::nullopt;
}

std::optional<PromoItem> CrossPromo::getPromoData() const {
    if (std::optional<PromoItem> cached = games ? chooseCpsGame(folders.caches, "", *games) : std::nullopt)
        return cached;
    // Only the built-in promotion depends on this, since a cached one has been returned already.
    if (device.targetStore == TargetStore::none && !device.isSimulator)
        return std::nullopt;
    return PromoItem{.y = defaultItemY,
                     .baseDir = folders.resources,
                     .cpsDir = properties::defaultPromoFolder,
                     .appId = device.isAndroid() ? properties::defaultPromoPackage : properties::defaultPromoAppIdIos};
}

} // namespace tombrelle
