// The client of the cross-promotion service: asks for the list of games, and caches it and their icons.
#pragma once

#include "core/build_settings.hpp"
#include "engine/loop/scope.hpp"
#include "platform/folders.hpp"
#include "platform/http.hpp"
#include "platform/wall_clock.hpp"
#include "services/cross_promo/cps_events.hpp"
#include "services/cross_promo/promo_game.hpp"
#include "services/cross_promo/promo_links.hpp"

namespace tombrelle {

struct ServiceFlags;
class Toolkit;

// What this game starts the client with.
CpsOptions cpsOptionsFor(const Device& device, const BuildSettings& settings);

class Cps {
public:
    struct Needs {
        Toolkit& toolkit;
        Http& http;
        PromoLinks links;
        const Folders& folders;
        const WallClock& clock;
        ServiceFlags& flags;
        std::string baseAddress; // ends in a slash
    };

    explicit Cps(Needs needs);

    // Starts with the cached list and asks for a new one. Answers false for a store that the service does not know.
    bool init(CpsOptions options);

    const PromoGames& data() const { return games; }
    bool downloadFailed() const { return lastRequestFailed; }

    // The games' icons in the service's order. Asks for the list again if the last request failed.
    std::vector<PromoIcon> fetch();

    bool show(const std::string& appId) const;

private:
    void requestList();
    void getDataResponse(const HttpResult& result);
    void notify(const CpsNotification& notification) const;

    std::filesystem::path cacheFile() const { return needs.folders.caches / "cps_data"; }
    void readCache();
    void writeCache() const;
    void reportCacheError(const std::error_code& error) const;

    void downloadIcons() const;
    std::unique_ptr<Group> iconOf(const PromoGameEntry& game) const;

    Needs needs;
    Dispatcher& events;
    CpsOptions options;
    bool initialized = false;
    bool lastRequestFailed = true;
    char osTypeShort = 0;
    PromoGames games;
    Scope scope;
};

} // namespace tombrelle
