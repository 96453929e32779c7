// Takes the player to a promoted game.
#pragma once

#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/system.hpp"

namespace tombrelle {

struct PromoLinks {
    // Opens the link when there is one, and else the app's page in the store. An empty store name allows any.
    void open(const std::optional<std::string>& link, const std::string& appId, const std::string& targetStore) const;

    const Device& device;
    System& system;
    Dialogs& dialogs;
};

} // namespace tombrelle
