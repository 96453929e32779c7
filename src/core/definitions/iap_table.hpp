// Everything that is sold for money: the star packs, the double value, and any character with a product code.
#pragma once

#include "core/build_settings.hpp"
#include "platform/device.hpp"

#include <vector>

namespace tombrelle {

class Characters;

struct Product {
    const std::string& idAt(TargetStore store) const { return store == TargetStore::apple ? iosId : androidId; }

    std::string type;
    std::string code;
    std::string iosId;
    std::string androidId; // the same at every Android store
};

std::vector<Product> iapTable(const BuildSettings& settings, const Characters& characters);

} // namespace tombrelle
