// The collection's screens, as a player who has just started opens them: what building one costs, and the worst frame
// of a turning wheel. The aims: 8 ms to build a screen, and 4 ms of our own time for any frame of the wheel.

#include "app/app.hpp"
#include "app/character_screens.hpp"
#include "app/modules.hpp"
#include "app/shop_screens.hpp"
#include "bench/frame_meter.hpp"
#include "bench/menu.hpp"
#include "collection/characters/draw/character_unlock_machine.hpp"
#include "collection/statistics/achievements_screen.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/profile/player.hpp"
#include "playtest/playtest.hpp"

namespace tombrelle {
namespace {

using BuildScreen = std::function<DisplayObject&(Modules&)>;

// A player who has just started.
std::unique_ptr<Playtest> openMenuAsBeginner() {
    return openMenu({.profile = {{"firstLaunch", false}, {"tutorialCompleted", true}}});
}

DisplayObject& buildChooser(Modules& modules) {
    PopupScreen& screen = addCharactersScreen(modules, {.openedFromMainMenu = true});
    screen.show();
    return screen;
}

DisplayObject& buildPowerupShop(Modules& modules) {
    PopupScreen& screen = addPowerupsScreen(modules, {.openedFromMainMenu = true});
    screen.show();
    return screen;
}

DisplayObject& buildStatistics(Modules& modules) {
    PopupScreen& screen = addStatsScreen(modules);
    screen.show();
    return screen;
}

DisplayObject& buildAchievementsList(Modules& modules) {
    auto& screen = modules.core.engine.stage.add<AchievementsScreen>(modules.presentation.toolkit,
                                                                     modules.core.player.getValue(keys::achievements));
    screen.show();
    return screen;
}

DisplayObject& buildDraw(Modules& modules) {
    Player& player = modules.core.player;
    player.setValue(keys::currencyCounter, properties::currencyCharacterUnlockAmount);
    openCharacterDraw({modules.presentation.toolkit, player, modules.core.selection}, {});
    return *modules.core.engine.stage.children().back();
}

// The screen's constructor, its show and its first frame.
void screenBuilt(benchmark::State& state, const BuildScreen& build) {
    const std::unique_ptr<Playtest> menu = openMenuAsBeginner();
    Playtest& game = *menu;
    Modules& modules = game.app().modules();
    FrameMeter meter;
    double first = -1;
    for ([[maybe_unused]] const auto iteration : state) {
        DisplayObject* screen = nullptr;
        meter.measure([&] {
            screen = &build(modules);
            game.step();
        });
        if (first < 0)
            first = meter.percentile(1);
        screen->removeSelf();
        game.wait(100);
    }
    meter.report(state);
    state.counters["first_ms"] = first; // with nothing loaded yet
}
BENCHMARK_CAPTURE(screenBuilt, chooser, buildChooser)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenBuilt, powerupShop, buildPowerupShop)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenBuilt, statistics, buildStatistics)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenBuilt, achievementsList, buildAchievementsList)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(screenBuilt, draw, buildDraw)->Iterations(20)->Unit(benchmark::kMillisecond);

// Every frame, with its draw list, from the finger's touch until the wheel has come to rest again.
void wheelTurned(benchmark::State& state, bool byFinger) {
    const std::unique_ptr<Playtest> menu = openMenuAsBeginner();
    Playtest& game = *menu;
    Modules& modules = game.app().modules();
    buildChooser(modules);
    game.wait(2000);

    FrameMeter meter;
    const Point middle = game.engine().screen.center;
    const auto frame = [&](const std::function<void()>& input) {
        meter.measure([&] {
            input();
            game.step();
            game.engine().draw();
        });
    };
    const std::vector<CharacterDefinition>& all = modules.core.player.characters.charactersGetAllData();
    int turn = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ++turn;
        if (byFinger) {
            // Flung the other way each time, far enough to coast past a dozen characters.
            const double direction = turn % 2 == 0 ? 1 : -1;
            frame([&] { game.touch(TouchPhase::began, middle); });
            for (int step = 1; step <= 6; ++step)
                frame([&] { game.touch(TouchPhase::moved, middle + Point{0, direction * 45 * step}); });
            frame([&] { game.touch(TouchPhase::ended, middle + Point{0, direction * 270}); });
        } else {
            // Across half the collection, as after a draw.
            modules.core.selection.selectedCharacterData = &all.at((turn * all.size() / 2) % all.size());
            frame([&] { game.engine().events.dispatch(eventSpinCharactersChooser); });
        }
        for (int rest = 0; rest < 200; ++rest)
            frame([] {});
    }
    meter.report(state);
    state.counters["characters_passed"] = game.count(eventTypeSoundUnlockingWheel) / static_cast<double>(turn);
}
BENCHMARK_CAPTURE(wheelTurned, fling, true)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wheelTurned, spin, false)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tombrelle
