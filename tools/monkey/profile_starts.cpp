/*
 * Ties each starting stage to its word on the command line and in the reports, and to the profile
 * that the game is launched with. Both directions of the naming rest on nameOf(), so a word is
 * spelled in one place.
 */
#include "monkey/profile_starts.hpp"

#include <numeric>

namespace tombrelle {

namespace {

// The profile keeps the characters owned as an object of ids.
nlohmann::json charactersOwned(const std::vector<int>& ids) {
    // Starts as an object, so that an empty list gives {} and not null. Ids 1 and 2 give {"1":
    // true, "2": true}.
    nlohmann::json owned = nlohmann::json::object();
    for (const int id : ids)
        owned[std::to_string(id)] = true;
    return owned;
}

} // namespace

std::optional<ProfileStart> profileStartNamed(std::string_view name) {
    // Matches the word and not the enumerator: "new" finds fresh, while "fresh" finds nothing. A
    // new stage has to be added to this list, or its name will not be recognised.
    for (const ProfileStart start : {ProfileStart::fresh, ProfileStart::middling, ProfileStart::finished})
        if (nameOf(start) == name)
            return start;
    return std::nullopt;
}

std::string_view nameOf(ProfileStart start) {
    switch (start) {
    case ProfileStart::fresh: return "new";
    case ProfileStart::middling: return "middling";
    case ProfileStart::finished: return "finished";
    }
    return "";
}

nlohmann::json profileAt(ProfileStart start) {
    switch (start) {
    case ProfileStart::fresh: return nullptr;
    case ProfileStart::middling:
        // The JSON library makes an object of a list whose items are all pairs that begin with a
        // string. The power-up levels are plain numbers and so stay an array. The chosen
        // character, 12, is among those owned.
        return {{"firstLaunch", false},
                {"tutorialCompleted", true},
                {"currencyCounter", 340},
                {"lastCompletedChallengeIndex", 14},
                {"charactersTable", charactersOwned({1, 2, 4, 7, 12, 20, 29, 36, 37})},
                {"charactersUnlockedByUserCount", 5},
                {"chosenCharacter", 12},
                {"powerupsUnlockedData", {2, 1, 1, 0, 2}},
                {"powerupsEnabled", true},
                {"bestScore", 48},
                {"previousScore", 17},
                {"timesPlayed", 120},
                {"totalScore", 2400}};
    case ProfileStart::finished: {
        std::vector<int> everybody(51);
        // Fills in the ids 1 to 51 without a gap.
        std::iota(everybody.begin(), everybody.end(), 1);
        // Of the three starts, only this one has the double stars and the removal of ads from the
        // outset, so their loss can be noticed from the first check on.
        return {{"firstLaunch", false},
                {"tutorialCompleted", true},
                {"currencyCounter", 12'480},
                {"lastCompletedChallengeIndex", 60},
                {"charactersTable", charactersOwned(everybody)},
                {"charactersUnlockedByUserCount", 33},
                {"chosenCharacter", 1},
                {"randomCharacterChosen", true},
                {"powerupsUnlockedData", {5, 5, 5, 5, 5}},
                {"powerupsEnabled", true},
                {"doubleStars", true},
                {"adsDisabled", true},
                {"bestScore", 260},
                {"previousScore", 88},
                {"timesPlayed", 2600},
                {"totalScore", 180'000}};
    }
    }
    return nullptr;
}

} // namespace tombrelle
