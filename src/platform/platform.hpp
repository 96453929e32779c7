// All that a host hands to the game besides the engine. Only app/ sees it whole; modules take the pieces they use.
#pragma once

#include "engine/disk.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/system.hpp"
#include "platform/wall_clock.hpp"

namespace tombrelle {

class AdNetwork;
class AnalyticsClient;
class GameNetwork;
class Http;
class Notifications;
class PublisherBridge;
class Store;

// A pointer is null on a device that has no such service.
struct OutsideServices {
    Http& http;
    GameNetwork& gameNetwork;
    AnalyticsClient& analytics;
    Notifications& notifications;
    AdNetwork* adNetwork = nullptr;
    PublisherBridge* publisherBridge = nullptr;
    Store* store = nullptr;
};

struct Platform {
    const Device& device;
    const Folders& folders;
    Disk& disk; // every file that must survive a crash is written through it
    WallClock& clock;
    System& system;
    Dialogs& dialogs;
    OutsideServices outside;
};

} // namespace tombrelle
