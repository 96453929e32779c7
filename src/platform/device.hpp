// What the game is told about the device it runs on.
#pragma once

#include <optional>
#include <string>

namespace tombrelle {

enum class OperatingSystem { desktop, iOS, android };
enum class TargetStore { none, apple, google, amazon };

struct Device {
    bool isAndroid() const { return system == OperatingSystem::android; }
    bool isIOS() const { return system == OperatingSystem::iOS; }

    OperatingSystem system = OperatingSystem::desktop;
    bool isSimulator = false;
    std::string model;        // "iPhone", "iPad"
    std::string architecture; // "iPhone7,2"
    std::optional<int> androidApiLevel;
    TargetStore targetStore = TargetStore::none;
    int pixelWidth = 640;
    int pixelHeight = 960;
    std::string language = "en"; // the user's preference: a code, a code with a region, or a language's name
    std::string country = "US";
    std::string appVersion = "1.0";
    int androidVersionCode = 1;
};

} // namespace tombrelle
