/*
 * Holds one running game for a test and builds each from the same options. The launch comes first:
 * profileOnDisk reads through the running game without checking that there is one, while TearDown
 * copes with none.
 */
#include "harness/journey.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/profile/profile_boxes.hpp"
#include "progression/daily_reward/daily_calendar.hpp"
#include "support/folders.hpp"

#include <fmt/format.h>

namespace tombrelle::test {

namespace {

void printScreen(const Playtest& game) {
    fmt::print("On the screen at {:.0f} ms:", game.now());
    for (const SeenObject& object : game.look().objects) {
        if (!object.name.empty())
            fmt::print(" {}", object.name);
        if (!object.text.empty())
            fmt::print(" \"{}\"", object.text);
    }
    if (const Dialog* const dialog = game.dialog())
        fmt::print("\nIn a dialog: \"{}\" \"{}\"", dialog->title, dialog->text);
    fmt::print("\n");
}

void printEndOfLog(const PlayLog& log) {
    constexpr std::size_t shown = 25;
    const std::span entries(log.entries());
    // last() may not be asked for more than there is: a log of 10 entries prints all 10, one of
    // 100 its last 25.
    for (const LogEntry& entry : entries.last(std::min(shown, entries.size())))
        fmt::print("  {}\n", toJson(entry).dump());
}

// emplace leaves a key that is already there, so a test's own calendar wins, and so does that of
// an earlier launch with the same profile.
void takeDailyReward(PlaytestOptions& options) {
    const DailyCalendar calendar = generateCalendar(options.now, false);
    nlohmann::json days;
    for (const DailyRewardDay& entry : calendar.days)
        days.push_back({{"reward", entry.reward.value_or(0)}, {"day", entry.day}, {"granted", entry.day == 1}});
    options.profile.emplace("dailyRewards", days);
    options.profile.emplace("dailyRewardGenerateTime", calendar.start);
}

} // namespace

Playtest& Journey::launch() {
    // Before the new game is built, as the assignment below would destroy the old one only
    // afterwards, with both alive at once.
    playtest.reset();
    // emplace would turn a null profile into an object, and a launch with no preset profile would
    // then have one.
    if (isDailyRewardTaken && options.profile.is_object())
        takeDailyReward(options);
    playtest = std::make_unique<Playtest>(options);
    return *playtest;
}

Playtest& Journey::start() {
    Playtest& game = launch();
    game.wait(startUpTime);
    return game;
}

nlohmann::json Journey::profileOnDisk() {
    playtest->app().modules().core.options.awaitFlush();
    const TemporaryFolder copy;
    for (const auto& file : std::filesystem::directory_iterator(playtest->host().platform.folders.documents))
        if (file.path().filename().string().starts_with("options"))
            std::filesystem::copy(file.path(), copy.path() / file.path().filename());
    // A plain Disk, so these reads are not counted as steps and cannot be made to fail by a plan.
    Disk disk;
    Ice ice(copy.path(), options.build.SAVE_SIGNING_TEXT, disk);
    return ProfileBoxes(ice, options.now).restore();
}

void Journey::TearDown() {
    if (playtest && HasFailure()) {
        printScreen(*playtest);
        printEndOfLog(playtest->log);
    }
}

} // namespace tombrelle::test
