// The cross-promotion service's answer to the list request. Whatever it says, the client keeps only games that are fit,
// caches what comes back as itself, and writes nothing outside the caches folder.
#include "engine/files.hpp"
#include "fuzzing.hpp"
#include "promo_rig.hpp"
#include "services/cross_promo/cross_promo.hpp"

using namespace tombrelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PromoRig rig{std::string(fuzz::textOf(data, size))};
    rig.cps.init(cpsOptionsFor(rig.device, BuildSettings::ofThisBuild()));
    rig.http.answer();

    for (const auto& [appId, game] : rig.cps.data()) {
        fuzz::holds(appId == game.appId, "a game goes by its app id");
        fuzz::holds(isPlainFileName(game.iconFileName()), "an icon's file name leads nowhere else");
        sizedIconAddress(game.icon, 200);
    }
    fuzz::holds(decodeGamesCache(encodeGamesCache(rig.cps.data())) == rig.cps.data(), "what is cached comes back");
    rig.cps.fetch();
    rig.http.answer();
    CrossPromo(rig.device, rig.folders, &rig.cps.data()).getPromoData();
    rig.checkNothingWrittenOutsideTheCaches();
    return 0;
}
