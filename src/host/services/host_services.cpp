/*
 * Builds the services and hands them to the game. Which of the optional ones exist depends on the
 * device that the host poses as, and an absent one reaches the game as a null pointer.
 */
#include "host/services/host_services.hpp"

namespace tombrelle {

HostServices::HostServices(const StandInContext& context, EventLoop& game, System& system, const WallClock& clock)
    : http(context.overlay, context.log), gameNetwork(context),
      analytics(context.folders.caches / "analytics.jsonl", clock, context.log), notifications(context, game) {
    const Device& device = context.device;
    if (device.system != OperatingSystem::desktop) {
        adNetwork.emplace(context);
        store.emplace(context);
    }
    // The plain desktop gets a publisher too, unless it is a simulator or targets Amazon.
    if (!device.isSimulator && device.targetStore != TargetStore::amazon)
        publisher.emplace(context, game.events, system);
}

// The pointers aim into this object's optionals, so it has to outlive their use and stay where it
// is.
OutsideServices HostServices::forTheGame() {
    return {.http = http,
            .gameNetwork = gameNetwork,
            .analytics = analytics,
            .notifications = notifications,
            .adNetwork = adNetwork ? &*adNetwork : nullptr,
            .publisherBridge = publisher ? &*publisher : nullptr,
            .store = store ? &*store : nullptr};
}

} // namespace tombrelle
