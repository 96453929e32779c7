// The look that all of the stand-ins' ads share.
#pragma once

#include "host/dialogs/dialog.hpp"

#include <optional>

namespace tombrelle {

class Engine;

// Covers the game with a picture of graphics/testAds/. With a length, a bar below the picture fills in that time.
Dialog testAdDialog(Engine& overlay, std::string title, const std::string& picture, std::optional<double> length = {});

} // namespace tombrelle
