/*
 * Keeps a list of promoted games and turns it into icons and store links. `init` has to succeed
 * first: it settles the options and the store letter, sends a request for the list and fills the
 * gap with the cached one. A good answer replaces the list, is cached and sets off the icon
 * downloads; a bad one leaves the list as it was and makes the next `fetch` ask again. The same
 * calls can be made directly or through the three events heard in the constructor.
 */
#include "services/cross_promo/cps.hpp"

#include "core/events/analytics_events.hpp"
#include "core/log.hpp"
#include "core/state/flags.hpp"
#include "engine/files.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

namespace {

constexpr char appStoreLetter = 'a';
constexpr char googlePlayLetter = 'b';
constexpr char amazonLetter = 'c';
constexpr double gameIconSize = 100;
constexpr double iconMaskSize = 256;

// Gives nothing for a store without a letter, and `init` then refuses to start. The simulator is
// handled first, so it counts as the App Store whatever its target store says.
std::optional<char> storeLetterOf(const Device& device) {
    if (device.isIOS() || device.isSimulator)
        return appStoreLetter;
    switch (device.targetStore) {
    case TargetStore::google: return googlePlayLetter;
    case TargetStore::amazon: return amazonLetter;
    case TargetStore::apple: log::warn("[CPS] Target app store apple is not supported!"); break;
    case TargetStore::none:
        log::warn("[CPS] Target app store not set! If using Enterprise make sure meta-data is set properly!");
        break;
    }
    return std::nullopt;
}

// Answers with a reference into the settings, so they must outlive its use. On an Android device
// each store but Amazon gets the Android id.
const std::string& appIdOf(const Device& device, const BuildSettings& settings) {
    if (!device.isAndroid() || device.isSimulator)
        return settings.CPS_APP_ID_IOS;
    return device.targetStore == TargetStore::amazon ? settings.CPS_APP_ID_AMAZON : settings.CPS_APP_ID_ANDROID;
}

} // namespace

// As a listener is set here, news goes to it and is not dispatched as cpsEvent.
CpsOptions cpsOptionsFor(const Device& device, const BuildSettings& settings) {
    return {.key = settingOr(settings.CPS_KEY, settings.CPS_FALLBACK_KEY),
            .appId = settingOr(appIdOf(device, settings), settings.CPS_FALLBACK_APP_ID),
            .iconSize = gameIconSize,
            .listener = [](const CpsNotification& news) { log::debug("[CPS] list refreshed: {}", news.status); }};
}

// `given` has been moved from, so the later initialisers read the member `needs`. It is declared
// before them and is therefore ready.
Cps::Cps(Needs given) : needs(std::move(given)), events(needs.toolkit.engine.events), scope(needs.toolkit.engine) {
    scope.listen(cpsInitEvent, [this](const CpsOptions& chosen) { init(chosen); });
    scope.listen(cpsShowEvent, [this](const CpsShow& request) { show(request.appId); });
    scope.listen(cpsFetchEvent, [this] {
        std::vector<PromoIcon> icons = fetch();
        // Before `init` the fetch gives an empty list, which is not passed on as if it were the
        // service's answer.
        if (initialized)
            notify({.type = CpsNotification::Type::apps, .data = icons});
    });
}

bool Cps::init(CpsOptions chosen) {
    // These checks come before anything is stored, so a refused call leaves the earlier options in
    // force.
    if (!consistent(!chosen.key.empty(), "[CPS] key is required") ||
        !consistent(!chosen.appId.empty(), "[CPS] appId is required") ||
        !consistent(chosen.iconSize > 0, "[CPS] iconSize is required"))
        return false;
    const std::optional<char> letter = storeLetterOf(needs.links.device);
    if (!letter)
        return false;

    osTypeShort = *letter;
    // A second start without a listener keeps the one from before.
    if (!chosen.listener)
        chosen.listener = options.listener;
    options = std::move(chosen);
    // Needs the options and the store letter set above, as both go into the address.
    requestList();
    readCache();
    initialized = needs.flags.cpsInitialized = true;
    return true;
}

void Cps::requestList() {
    needs.http.get(
        fmt::format("{}gamesList?t={}&p={}&tst={}", needs.baseAddress, options.key, osTypeShort, needs.clock.now()),
        scope.guard([this](const HttpResult& result) { getDataResponse(result); }));
}

void Cps::getDataResponse(const HttpResult& result) {
    if (result.isError || result.response.empty()) {
        lastRequestFailed = true;
        // The list may still hold cached games whose icons never arrived, so those are tried even
        // without a new list.
        downloadIcons();
        notify({.status = false});
        return;
    }
    std::optional<PromoGames> list = decodeGamesList(result.response, options.appId);
    // Set before the news goes out, so a listener that asks downloadFailed gets the present
    // answer.
    lastRequestFailed = !list;
    if (!list) {
        notify({.status = false});
        return;
    }
    games = std::move(*list);
    notify({.status = true});
    writeCache();
    downloadIcons();
}

void Cps::notify(const CpsNotification& notification) const {
    // One or the other: cpsEvent is dispatched only when no listener is set.
    if (options.listener)
        callIfSet(options.listener, notification);
    else
        events.dispatch(cpsEvent, notification);
}

void Cps::readCache() {
    std::error_code ignored;
    // No cache is the normal state of a first start, so it is not reported. A cache that cannot be
    // decoded is passed over too, and the list stays as it is.
    if (!std::filesystem::exists(cacheFile(), ignored))
        return;
    std::error_code error;
    const std::optional<std::string> cache = readFile(cacheFile(), error);
    if (!cache)
        reportCacheError(error);
    else if (std::optional<PromoGames> cached = decodeGamesCache(*cache))
        games = std::move(*cached);
}

void Cps::writeCache() const {
    std::error_code error;
    if (!writeFile(cacheFile(), encodeGamesCache(games), error))
        reportCacheError(error);
}

void Cps::reportCacheError(const std::error_code& error) const {
    events.dispatch(eventTypeGAFBERRORMessage, {.message = "cps:" + error.message()});
}

void Cps::downloadIcons() const {
    // The edge in real pixels: 100 units at 2 pixels per unit ask for an icon of 200.
    const double edgeInPixels = options.iconSize * needs.toolkit.screen.pixelsPerUnit;
    for (const auto& [appId, game] : games) {
        const std::filesystem::path file = needs.folders.caches / game.iconFileName();
        std::error_code ignored;
        // An icon already on disk is not loaded again, which makes it cheap to call this after
        // each answer.
        if (!isWebAddress(game.icon) || std::filesystem::exists(file, ignored))
            continue;
        // Only App Store icons that were not set by hand are asked for by size; others are loaded
        // from their address unchanged.
        const bool comesInSizes = osTypeShort == appStoreLetter && !game.manualIcon;
        needs.http.download(comesInSizes ? sizedIconAddress(game.icon, edgeInPixels) : game.icon, file, {});
    }
}

std::vector<PromoIcon> Cps::fetch() {
    if (!initialized) {
        log::warn("[CPS] not initialized");
        return {};
    }
    std::vector<PromoIcon> icons;
    for (const auto& [appId, game] : games)
        icons.push_back({.title = game.name, .id = appId, .icon = iconOf(game), .order = game.order});
    // The map is ordered by its key, not by the service's order. Games with equal order may come
    // out either way round.
    std::ranges::sort(icons, {}, &PromoIcon::order);
    // The icons above come from the list at hand; what this request brings is there for a later
    // call.
    if (lastRequestFailed)
        requestList();
    return icons;
}

std::unique_ptr<Group> Cps::iconOf(const PromoGameEntry& game) const {
    const Toolkit& toolkit = needs.toolkit;
    const Size size{options.iconSize, options.iconSize};
    auto icon = std::make_unique<Group>();
    // The placeholder lies underneath and stays visible until the picture is in the cache folder
    // and can be loaded.
    icon->insert(toolkit.img("cps_temp_icon.png", size));
    if (const auto picture = toolkit.engine.pictures.loadOnce(needs.folders.caches / game.iconFileName()))
        icon->add<Image>(*picture, size);
    icon->setMask(toolkit.mask("cps_mask_icon.png"));
    // Fits the mask to the icon: for a size of 100 the scale is 100 / 256, about 0.39.
    icon->maskScaleX = icon->maskScaleY = options.iconSize / iconMaskSize;
    return icon;
}

bool Cps::show(const std::string& appId) const {
    if (!initialized) {
        log::warn("[CPS] not initliaized.");
        return false;
    }
    const auto game = games.find(appId);
    // A game that is not in the list is still opened, by its id alone and without an address.
    needs.links.open(game == games.end() ? std::nullopt : game->second.url, appId,
                     osTypeShort == amazonLetter ? "amazon" : "google");
    return true;
}

} // namespace tombrelle
