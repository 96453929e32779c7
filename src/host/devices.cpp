/*
 * Keeps a fixed table of device descriptions, from which one function lists the names and the
 * other looks a name up. Two helpers fill in what the Apple and the Android entries have in
 * common, so that the table states only the differences.
 */
#include "host/devices.hpp"

#include <stdexcept>

namespace tombrelle {

namespace {

struct NamedDevice {
    std::string name;
    Device device;
};

Device appleDevice(std::string model, std::string architecture, int pixelWidth, int pixelHeight) {
    return {.system = OperatingSystem::iOS,
            .model = std::move(model),
            .architecture = std::move(architecture),
            .targetStore = TargetStore::apple,
            .pixelWidth = pixelWidth,
            .pixelHeight = pixelHeight};
}

Device androidDevice(int apiLevel, TargetStore store, int pixelWidth, int pixelHeight) {
    return {.system = OperatingSystem::android,
            .model = "Android",
            .architecture = "ARM",
            .androidApiLevel = apiLevel,
            .targetStore = store,
            .pixelWidth = pixelWidth,
            .pixelHeight = pixelHeight};
}

// Fields that an entry leaves out keep the defaults of `Device`: the desktop entry sets nothing
// but its model. The order here is the order in which `deviceNames` lists them.
std::vector<NamedDevice> allDevices() {
    return {{"desktop", {.model = "Linux"}},
            {"simulator", {.isSimulator = true, .model = "Simulator"}},
            {"iphone", appleDevice("iPhone", "iPhone7,2", 750, 1334)},
            {"ipad", appleDevice("iPad", "iPad4,1", 1536, 2048)},
            {"android", androidDevice(28, TargetStore::google, 1080, 1920)},
            {"amazon", androidDevice(22, TargetStore::amazon, 480, 800)}};
}

} // namespace

std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    for (const NamedDevice& entry : allDevices())
        names.push_back(entry.name);
    return names;
}

// The match is exact, including case. The device is returned by value because the table is built
// anew for each call and is gone afterwards.
Device deviceNamed(std::string_view name) {
    for (const NamedDevice& entry : allDevices())
        if (entry.name == name)
            return entry.device;
    throw std::invalid_argument("there is no device named " + std::string(name));
}

} // namespace tombrelle
