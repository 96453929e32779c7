// The players that the monkey starts from: one who has never played, one halfway up the ladder, and one who has it all.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace tombrelle {

// Where the player stands when the monkey picks up the phone.
enum class ProfileStart { fresh, middling, finished };

std::optional<ProfileStart> profileStartNamed(std::string_view name);
std::string_view nameOf(ProfileStart start);

// The profile values of a player at that stage, or null for a player who has never launched the game.
nlohmann::json profileAt(ProfileStart start);

} // namespace tombrelle
