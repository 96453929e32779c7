// The cross-promotion cache folder, as an earlier launch left it or as anything else may have changed it: the list's
// cache, and the placement and the skeleton of a promotion's folder. The input holds these three files, in that order,
// each ending at a line of "=====". Whatever they hold, the button either takes a complete folder of the caches or
// the built-in promotion, and nothing is written outside the caches folder.
#include "engine/effects/skeleton_reader.hpp"
#include "engine/failure.hpp"
#include "engine/files.hpp"
#include "engine/render/bitmap.hpp"
#include "fuzzing.hpp"
#include "promo_rig.hpp"
#include "services/cross_promo/cross_promo.hpp"

#include <fstream>

using namespace tombrelle;

namespace {

// What the client downloaded for a game earlier: its promotion folder, with a picture for every slot of its skeleton.
void writePromotion(const std::filesystem::path& folder, std::string_view placement, std::string_view skeleton) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "data.json", std::ios::binary) << placement;
    std::ofstream(folder / PromoItem::skeletonFile, std::ios::binary) << skeleton;
    try {
        for (const SkeletonData::Slot& slot : readSkeletonData(folder / PromoItem::skeletonFile).slots)
            writePng(Bitmap(2, 2), folder / slot.pictureFile);
    } catch (const ResourceError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::partsOf(fuzz::textOf(data, size), 3);
    fuzz::PromoRig rig{std::nullopt};
    std::ofstream(rig.folders.caches / "cps_data", std::ios::binary) << parts[0];
    if (const auto cached = decodeGamesCache(parts[0]))
        for (const auto& [appId, game] : *cached) {
            fuzz::holds(isPlainFileName(appId), "a cached game's app id leads nowhere else");
            writePromotion(rig.folders.caches / appId, parts[1], parts[2]);
        }

    rig.cps.init(cpsOptionsFor(rig.device, BuildSettings::ofThisBuild()));
    rig.http.answer();
    rig.cps.fetch();
    rig.http.answer();
    if (const auto item = CrossPromo(rig.device, rig.folders, &rig.cps.data()).getPromoData()) {
        if (item->baseDir == rig.folders.caches)
            fuzz::holds(checkCpsFiles(item->folder()) && rig.cps.data().contains(item->cpsDir),
                        "the button takes a complete folder of a cached game");
        else
            fuzz::holds(item->baseDir == rig.folders.resources, "or else the built-in promotion");
    }
    rig.checkNothingWrittenOutsideTheCaches();
    return 0;
}
