// The base of journeys that take place in the menu, each played on an iPhone and on an Android phone.
#pragma once

#include "core/language/language_text.hpp"
#include "core/state/flags.hpp"
#include "harness/journey.hpp"

#include <functional>

namespace tombrelle::test {

class MenuJourney : public Journey, public testing::WithParamInterface<const char*> {
protected:
    // Launches into the menu of a player with no stars who is well up the ladder, unless these values say otherwise.
    // The publisher's ad is closed when it comes.
    Playtest& openMenu(const nlohmann::json& profile = nlohmann::json::object());

    // Plays a run to that score and waits until the menu is back and at rest.
    void playRun(int score);

    // Opens the menu with the rewarded video offered in the good-news slot. The first menu comes before a video has
    // been fetched, so the offer may follow a run.
    void getVideoOffered();

    // Presses, and then waits out the buttons' lock and whatever moves.
    void press(std::string_view name);

    Playtest& game() { return *current; }
    int stars();

    // In the game's language.
    std::string text(TextKey key);
    MenuFlags& menuFlags();
    bool isIPhone() const { return GetParam() == std::string_view("iphone"); }

    // Counts the frames of that long a wait in which the statistics button shows a gain ("+2.5%"), apart by whether
    // something covered the menu then.
    struct GainSightings {
        int covered = 0;
        int inTheOpen = 0;
    };
    void watchStatisticsGain(double time, const std::function<bool()>& isCovered, GainSightings& seen);

    // Whether the counter shows the balance, and the start button leads to a run.
    testing::AssertionResult isAtRestAndPlayable();

    Playtest* current = nullptr;
};

inline const auto phones = testing::Values("iphone", "android");

} // namespace tombrelle::test
