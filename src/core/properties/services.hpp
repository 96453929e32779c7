// What the game assumes about the outside services where the build's settings say nothing.
#pragma once

namespace tombrelle::properties {

inline constexpr int httpRequestTimeoutSeconds = 15;

inline constexpr const char* placeholderPublisherId = "100000";

// The game that is promoted while the cross-promotion service has delivered no other.
inline constexpr const char* defaultPromoFolder = "code/crossPromo/default";
inline constexpr const char* defaultPromoAppIdIos = "0000000002";
inline constexpr const char* defaultPromoPackage = "com.example.moxbury.owl";

} // namespace tombrelle::properties
