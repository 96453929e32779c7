// The two boxes that each hold the whole profile, so that it survives the loss of either.
#pragma once

#include "core/save/ice.hpp"

namespace tombrelle {

class ProfileBoxes {
public:
    ProfileBoxes(Ice& ice, UnixSeconds now);

    // The saved profile, or an empty object for a new player. Throws a ResourceError when the only file that may
    // hold one cannot be read.
    nlohmann::json restore();

    // Answers whether the next launch will find this record. When not, it will find the last one that was saved.
    bool save(const nlohmann::json& record, UnixSeconds now);

private:
    IceBox& main;
    IceBox& backup;
};

} // namespace tombrelle
