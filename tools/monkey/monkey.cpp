#include "monkey/monkey.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/profile/player.hpp"
#include "gameplay/board/main_board.hpp"
#include "monkey/belongings.hpp"
#include "monkey/screen_reading.hpp"
#include "playtest/bot.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

namespace tombrelle {

namespace {

// Long enough for the splash, and for the menu to come to rest after a launch.
constexpr double launchTime = 5000;

// How long a player would keep trying before calling the game stuck.
constexpr double recoveryPatience = 120'000;

// The monkey stops to see whether the game can still be played after this much play, give or take.
constexpr double shortestBout = 20'000;
constexpr double longestBout = 240'000;

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the outside services may end a request, as the stand-ins know them.
struct ServiceEndings {
    std::string_view service;
    std::vector<std::string_view> results;
};

const std::vector<ServiceEndings>& serviceEndings() {
    static const std::vector<ServiceEndings> endings{
        {"video", {"complete", "incomplete", "failed", "unavailable"}},
        {"interstitial", {"closed", "failed", "unavailable"}},
        {"purchase", {"purchased", "cancelled", "failed", "owned"}},
        {"login", {"accepted", "declined"}},
        {"publisherAd", {"closed", "failed"}},
    };
    return endings;
}

// Forwards and backwards: a player who changes the date by hand, travels, or comes back days later.
constexpr auto clockJumps = std::to_array<UnixSeconds>(
    {-3 * 86'400, -86'400, -3'600, -60, 30, 600, 3'600, 6 * 3'600, 86'400, 86'400 + 3'600, 3 * 86'400, 8 * 86'400});

enum class Prank { press, tap, drag, back, suspend, clock, outcome, restart, rest, wait };

// How often each is played, out of a hundred.
constexpr auto prankWeights = std::to_array<std::pair<Prank, int>>({{Prank::press, 30},
                                                                    {Prank::tap, 12},
                                                                    {Prank::drag, 7},
                                                                    {Prank::back, 6},
                                                                    {Prank::suspend, 3},
                                                                    {Prank::clock, 4},
                                                                    {Prank::outcome, 10},
                                                                    {Prank::restart, 2},
                                                                    {Prank::rest, 4},
                                                                    {Prank::wait, 22}});

Prank pickPrank(Random& random) {
    int roll = random.between(1, 100);
    for (const auto& [prank, weight] : prankWeights)
        if ((roll -= weight) <= 0)
            return prank;
    return Prank::wait;
}

constexpr auto timesAway = std::to_array<UnixSeconds>({0, 0, 45, 3'600, 86'400, 2 * 86'400});

} // namespace

Monkey::Monkey(MonkeyOptions chosen) : options(std::move(chosen)), random(options.seed) {}

Monkey::~Monkey() = default;

MonkeyReport Monkey::play() {
    try {
        PlaytestOptions launch{.profile = profileAt(options.start), .seed = options.seed};
        launch.launch.device = options.device;
        game = std::make_unique<Playtest>(std::move(launch));
        wait(launchTime);
        owned = std::make_unique<Belongings>(game->player());
        checkRules();
        for (double nextRecovery = 0; played() < options.gameTime;) {
            if (nextRecovery == 0)
                nextRecovery = played() + shortestBout + (longestBout - shortestBout) * random.fraction();
            relaunchAfterQuitting();
            try {
                prank();
            } catch (const std::exception&) {
                // The game may quit a few frames after its quit dialog, in the middle of a prank.
                if (!game->host().hasExited())
                    throw;
            }
            ++report.pranks;
            wait(random.between(0, 300)); // a child's hand is quick, but not that quick
            checkRules();
            if (played() >= nextRecovery) {
                recover();
                nextRecovery = 0;
            }
        }
        recover();
    } catch (const Fault& fault) {
        report.fault = fault.what();
        keepEndOfLog();
    } catch (const std::exception& error) {
        if (!game)
            throw;
        report.fault = fmt::format("the game threw \"{}\"; {}", error.what(), describe(*game));
        keepEndOfLog();
    }
    report.gameTime = game ? played() : 0;
    return report;
}

void Monkey::keepEndOfLog() {
    constexpr std::size_t kept = 40;
    const std::span entries(game->log.entries());
    for (const LogEntry& entry : entries.last(std::min(kept, entries.size())))
        report.lastLog.push_back(toJson(entry).dump());
}

void Monkey::note(std::string prank) {
    prank = fmt::format("{:.0f} {}", played(), prank);
    if (options.trace)
        std::cerr << prank << std::endl;
    report.lastPranks.push_back(std::move(prank));
    constexpr std::size_t remembered = 40;
    if (report.lastPranks.size() > remembered)
        report.lastPranks.pop_front();
}

void Monkey::prank() {
    const Screen& screen = game->engine().screen;
    const auto anywhere = [&] {
        return Point{screen.x + screen.width * random.fraction(), screen.y + screen.height * random.fraction()};
    };

    if (const Dialog* const dialog = game->dialog(); dialog && random.fraction() < 0.5) {
        const int button = random.between(1, static_cast<int>(dialog->buttons.size()));
        note(fmt::format("answer {} of \"{}\"", button, dialog->title));
        game->answer(button);
        return;
    }
    if (isInRun() && random.fraction() < 0.6) {
        Bot bot(*game, random.pick(std::array{newPlayer, regularPlayer, expertPlayer}), random.between(1, 1 << 30));
        const int landings = random.between(1, 40);
        note(fmt::format("jump {}", landings));
        jump(bot, landings);
        return;
    }

    switch (pickPrank(random)) {
    case Prank::press: {
        const std::vector<SeenObject> named = pressable(*game);
        if (named.empty())
            return;
        const SeenObject& chosen = random.pick(named);
        note("press " + chosen.name);
        game->tap(chosen.bounds.center());
        return;
    }
    case Prank::tap: {
        const Point at = anywhere();
        note(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
        game->tap(at);
        return;
    }
    case Prank::drag: {
        Point at = anywhere();
        const Point to = anywhere();
        const int moves = random.between(0, 30);
        note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f} in {}", at.x, at.y, to.x, to.y, moves));
        game->touch(TouchPhase::began, at);
        for (int move = 1; move <= moves + 1; ++move) {
            game->step();
            if (game->host().hasExited())
                return;
            if (move <= moves)
                game->touch(TouchPhase::moved, at + (to - at) * (move / static_cast<double>(moves)));
        }
        game->touch(TouchPhase::ended, to);
        return;
    }
    case Prank::back:
        if (isIOS())
            return;
        note("back");
        game->back();
        return;
    case Prank::suspend: {
        const UnixSeconds away = random.pick(clockJumps);
        note(fmt::format("suspend for {} s", away));
        game->suspend();
        game->wait(random.between(0, 2000));
        game->moveClock(away);
        game->resume();
        return;
    }
    case Prank::clock: {
        const UnixSeconds jump = random.pick(clockJumps);
        note(fmt::format("clock {}", jump));
        game->moveClock(jump);
        return;
    }
    case Prank::outcome: {
        const ServiceEndings& ending = random.pick(serviceEndings());
        const std::string_view result = random.pick(ending.results);
        note(fmt::format("outcome {} {}", ending.service, result));
        game->outcome(ending.service, result);
        return;
    }
    case Prank::restart: restart(); return;
    case Prank::rest:
        note("rest");
        checkCounterAtRest();
        return;
    case Prank::wait: {
        const int time = random.between(16, 4000);
        note(fmt::format("wait {}", time));
        wait(time);
        return;
    }
    }
}

void Monkey::restart() {
    const UnixSeconds away = random.pick(timesAway);
    note(fmt::format("restart after {} s", away));
    playedBefore += game->now();
    if (game->host().hasExited())
        game->crashAndRestart(away);
    else
        game->restart(away);
    ++report.restarts;
    wait(launchTime);
}

// A player who leaves by the quit dialog comes back to the game later.
void Monkey::relaunchAfterQuitting() {
    if (game->host().hasExited()) {
        note("the game has quit, and is launched again");
        restart();
    }
}

void Monkey::checkRules() {
    relaunchAfterQuitting();
    const Player& player = game->player();
    if (const int balance = player.getValue(keys::currencyCounter); balance < 0)
        throw Fault(fmt::format("the balance is {}", balance));
    Belongings now(player);
    if (const auto lost = now.lostSince(*owned))
        throw Fault(fmt::format("the player lost {}; {}", *lost, describe(*game)));
    *owned = std::move(now);
}

// The counter may count for a while after a reward, and the menu may take its time to come back. Wherever the
// counter stands still on the screen, in the menu or over a screen, it shows the balance. A reward may be claimed
// while the monkey waits, and its count-up starts then, so the figure is read once it has stood still for a while.
void Monkey::checkCounterAtRest() {
    constexpr double patience = 10'000;
    constexpr double countingTime = 3000;
    constexpr double lookInterval = 250;
    // The flag of the menu is set from the end of a run on, while the run's last cards are still to come.
    const CoreModules& core = game->app().modules().core;
    const auto isQuiet = [&] { return !core.runFlags.inGame && game->buttonsOn() && !game->dialog(); };
    const auto isMenuUp = [&] { return core.menuFlags.mainMenuShown && game->sees("startButton"); };
    const auto counterPlace = [&]() -> std::optional<Bounds> {
        const Sight sight = game->look();
        const SeenObject* const counter = sight.named("starsCounter");
        if (!counter || !isOnScreen(*counter, game->engine().screen))
            return std::nullopt;
        return counter->bounds;
    };
    if (!game->waitUntil([&] { return isQuiet() && (isMenuUp() || counterPlace()); }, patience))
        return;
    const std::optional<Bounds> place = counterPlace();
    std::optional<int> shown = shownBalance(game->look());
    for (double still = 0, waited = 0; still < countingTime && waited < countingTime + patience;
         waited += lookInterval) {
        wait(lookInterval);
        const std::optional<int> now = shownBalance(game->look());
        still = now == shown ? still + lookInterval : 0;
        shown = now;
    }
    if (!isQuiet() || (!isMenuUp() && (!place || counterPlace() != place)))
        return;
    const int balance = game->player().getValue(keys::currencyCounter);
    if (shown != balance)
        throw Fault(fmt::format("the counter shows {} of a balance of {}; {}",
                                shown ? std::to_string(*shown) : "nothing", balance, describe(*game)));
}

// Waits and presses what is visible, as a player would, until a run takes a tap. The back key is a last resort, and
// iOS has none.
void Monkey::recover() {
    note("recover");
    const double end = played() + recoveryPatience;
    for (int tries = 0; played() < end; ++tries) {
        relaunchAfterQuitting();
        if (const Dialog* const dialog = game->dialog()) {
            game->answer(random.between(1, static_cast<int>(dialog->buttons.size())));
            wait(700);
            continue;
        }
        if (isInRun()) {
            Bot bot(*game);
            if (jump(bot, 1) == 1) {
                ++report.runsTaken;
                checkRules();
                return;
            }
            continue;
        }
        // Most buttons wait for the moves to end, but some, like an ad's, never mind the switch.
        if (!game->buttonsOn() && tries % 3 != 2) {
            wait(1000);
            continue;
        }
        const std::vector<SeenObject> named = pressable(*game);
        const auto close = std::find_if(named.rbegin(), named.rend(),
                                        [](const SeenObject& object) { return object.name == "closeButton"; });
        if (close != named.rend()) {
            game->tap(close->bounds.center());
        } else if (game->app().modules().core.menuFlags.mainMenuShown && game->sees("startButton")) {
            game->press("startButton");
            static_cast<void>(game->waitUntil([&] { return isInRun(); }, 3000));
            continue;
        } else if (!isIOS() && tries % 4 == 3)
            game->back();
        else if (tries % 2 == 0 || named.empty())
            game->tap(game->engine().screen.center);
        else
            game->tap(random.pick(named).bounds.center());
        wait(1000);
    }
    throw Fault("soft lock: nothing visible leads to a run; " + describe(*game));
}

// A run in which no tap is taken for a long while, and which does not end either, has locked the player in.
int Monkey::jump(Bot& bot, int landings) {
    constexpr double longestWaitForALanding = 60'000;
    const int& landed = bot.board().state().jumpsAfterStartOrRevive;
    const int before = landed;
    double lastLanding = game->now();
    int counted = before;
    bot.playUntil([&] {
        if (landed != counted) {
            counted = landed;
            lastLanding = game->now();
        }
        return landed - before >= landings || game->dialog() || game->now() - lastLanding > longestWaitForALanding;
    });
    // Taps go to a dialog while it is open, and the player answers it first.
    if (isInRun() && !game->dialog() && landed - before < landings)
        throw Fault("soft lock: a run goes on, but takes no tap; " + describe(*game));
    return landed - before;
}

bool Monkey::isIOS() const {
    return game->host().platform.device.isIOS();
}

bool Monkey::isInRun() const {
    const RunFlags& run = game->app().modules().core.runFlags;
    return run.inGame && !run.gameOver;
}

void Monkey::wait(double time) {
    game->wait(time);
}

} // namespace tombrelle
