// What the command line chooses for the game and for the playtest driver alike.
#pragma once

#include "platform/device.hpp"

#include <filesystem>
#include <string_view>

namespace CLI {
class App;
}

namespace tombrelle {

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct LaunchOptions {
    std::string device = "desktop";
    std::optional<PixelSize> size;
    std::string language = "en";
    std::string country = "US";
    std::filesystem::path dataFolder; // empty leaves the choice to the program

    // Takes language and country from a locale such as "pl_PL.UTF-8", as far as it names them.
    void adoptLocale(std::string_view locale);

    Device describeDevice() const;
};

// The locale that the user reads messages in.
std::string userLocale();

void addLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

// Answers false after it has printed the help. Throws, with one line for the user, at a bad option.
bool parseCommandLine(CLI::App& commandLine, int argumentCount, const char* const* arguments);

} // namespace tombrelle
