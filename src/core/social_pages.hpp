// Opens a page of a social network, in that network's app where there is one.
#pragma once

#include "core/build_settings.hpp"
#include "platform/device.hpp"
#include "platform/system.hpp"

#include <string_view>

namespace tombrelle {

enum class SocialService { facebook, twitter };

inline constexpr std::string_view publisherPage = "moxburygames";

struct SocialPages {
    // Answers whether a page was opened. The simulator opens none.
    bool socialPluginOpen(SocialService service, std::string_view page) const;

    const Device& device;
    System& system;
    const BuildSettings& settings;
};

} // namespace tombrelle
