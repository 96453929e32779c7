// Giving the player stars, so that the counter counts its way up from what it shows.
#pragma once

namespace tombrelle {

class Dispatcher;
class Player;

// How a grant reaches the disk. Most come on a screen at rest, whose frame may wait until the stars are safe; one that
// comes while the menu moves is handed to the writing thread instead, and stays owed on disk until that write is done.
enum class Saving { waitForDisk, handOver };

// Adds to the balance, writes the profile and tells everybody but the counter. The granter sends
// `eventTypeAnimateUpdateCurrency` when its own animation is ready for the count. Whatever else the grant changes
// (a day marked as taken, a reward no longer owed) is changed first, so that the same write holds it.
void creditStars(Dispatcher& events, Player& player, int amount, Saving saving = Saving::waitForDisk);

// The same, with the count started at once.
void grantStars(Dispatcher& events, Player& player, int amount);

} // namespace tombrelle
