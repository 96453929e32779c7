#include "host/host_system.hpp"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

namespace tombrelle {

void HostSystem::hideStatusBar() {
    log.record("system", "hideStatusBar");
}

void HostSystem::keepScreenAwake() {
    log.record("system", "keepScreenAwake");
    desktop.keepScreenAwake();
}

// A window has no system bars of its own.
void HostSystem::setDefaultSystemUiVisibility() {
    log.record("system", "setSystemUiVisibility", {{"visibility", "default"}});
}

bool HostSystem::openURL(const std::string& address) {
    log.record("system", "openURL", {{"url", address}});
    // A desktop has none of the phone apps that other schemes stand for, and the game falls back on their web pages.
    const bool isKnown =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    return isKnown && desktop.openAddress(address);
}

void HostSystem::requestExit() {
    log.record("system", "requestExit");
    exitRequested = true;
}

// A desktop always mixes the sound of all its programs.
bool HostSystem::setAmbientAudioMix() {
    log.record("system", "setAmbientAudioMix");
    return true;
}

std::int64_t HostSystem::memoryInUse() const {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace tombrelle
