// The local game network's view of the leaderboards, in the player's language.
#pragma once

#include "host/services/local_game_record.hpp"
#include "host/services/stand_in_context.hpp"

namespace tombrelle {

// A row for each board, or only for the one named.
Dialog leaderboardDialog(const StandInContext& context, const LocalGameRecord& record,
                         const std::optional<std::string>& board);

} // namespace tombrelle
