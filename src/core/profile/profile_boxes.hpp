// The two boxes that each hold the whole profile, so that it survives the loss of either.
#pragma once

#include "core/save/ice.hpp"
#include "engine/failure.hpp"

namespace tombrelle {

// Neither file can be read yet, and one of them may hold the profile: it is for reading again a moment later.
class UnreadableSave : public ResourceError {
public:
    using ResourceError::ResourceError;
};

class ProfileBoxes {
public:
    ProfileBoxes(Ice& ice, UnixSeconds now);

    // The saved profile, or an empty object for a new player; then it is written back to both files, a damaged one
    // kept aside first. Throws an UnreadableSave, and writes nothing, when the only file that may hold one cannot be
    // read now.
    nlohmann::json restore();

    // Answers whether the next launch will find this record. When not, it will find the last one that was saved.
    bool save(const nlohmann::json& record, UnixSeconds now);

private:
    bool isAheadOfMain() const;

    const UnixSeconds loadedAt;
    IceBox& main;
    IceBox& backup;
};

} // namespace tombrelle
