/*
 * Plays the game from the menu, day after day, until the profile reads 100 %. Before a run it
 * settles the menu, spends stars and picks a character; planRun() then turns the current challenge
 * into a RunPlan, and playRun() has the bot carry it out. Decisions come from the profile, while
 * the acts go through buttons and touches. settleInMenu() is the common ground: steps that press
 * something in the menu go through it first, and it throws when the menu never comes to rest,
 * which ends the journey.
 */
#include "completionist.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "core/profile/player.hpp"
#include "core/properties/economy.hpp"
#include "core/properties/rewards.hpp"
#include "playtest/playtest.hpp"

#include <fmt/format.h>

namespace tombrelle::test {

// The balance at the start is noted so that stars the profile already holds are not counted as
// earned.
Completionist::Completionist(Playtest& game) : game(game), bot(game) {
    bot.onFrame = [this] { noteStars(); };
    lastBalance = game.player().getValue(keys::currencyCounter);
}

// Only the net change since the last call is seen: 20 earned and 50 spent in between would count
// as 30 spent. It therefore runs on the bot's frames and at each look at the menu.
void Completionist::noteStars() {
    const int balance = game.player().getValue(keys::currencyCounter);
    if (balance > lastBalance)
        count.starsEarned += balance - lastBalance;
    else
        count.starsSpent += lastBalance - balance;
    lastBalance = balance;
}

// Completion is checked before each run as well as each day, so play stops within a day once it is
// reached. With a limit of 30 this makes at most 360 runs.
bool Completionist::playToTheEnd(int dayLimit) {
    while (!isComplete() && count.days < dayLimit) {
        for (int run = 0; run < runsADay && !isComplete(); ++run) {
            settleInMenu();
            if (!bot.isInRun()) { // the very first run begins by itself
                spend();
                showOff();
                chooseForAchievements();
            }
            playRun();
        }
        if (!isComplete())
            passADay();
    }
    settleInMenu();
    return isComplete();
}

bool Completionist::isComplete() {
    return game.player().getStatsTotalCompleted() >= 100;
}

// The clock moves while the game is suspended, as it would for a player who closes it and returns
// the next day.
void Completionist::passADay() {
    game.suspend();
    game.wait(1000);
    game.moveClock(properties::secondsInOneDay);
    game.resume();
    game.wait(2000);
    ++count.days;
}

// The menu's flag alone is not enough: its buttons may still be locked or a dialog may lie over
// them.
bool Completionist::atRest() {
    const MenuFlags& flags = game.app().modules().core.menuFlags;
    return flags.mainMenuShown && game.buttonsOn() && game.sees("startButton") && !game.dialog();
}

// Each look deals with one thing and then starts over, because an answer or a press can bring up
// the next dialog or screen. It also returns when a run is going on, so a caller that needs the
// menu has to check isInRun(). Sixty idle looks take 30 seconds.
void Completionist::settleInMenu() {
    for (int look = 0; look < 60; ++look) {
        noteStars();
        if (bot.isInRun())
            return;
        if (game.dialog()) {
            answerDialog();
            continue;
        }
        if (game.sees("closeButton")) { // a press while the buttons are locked does nothing
            game.press("closeButton");
            game.wait(1500);
            continue;
        }
        if (atRest()) {
            // A claimed reward may open a screen or a dialog of its own, so the menu is looked at
            // again before it counts as settled.
            if (claimGoodNews())
                continue;
            return;
        }
        game.wait(500);
    }
    throw std::runtime_error("the menu does not settle"); // the journey's end shows the screen
}

// A video is watched to its end; every other dialog gets its first answer, which closes an ad or accepts.
void Completionist::answerDialog() {
    if (isVideo(game.dialog()))
        finishVideo();
    else
        game.answer(1);
    game.wait(1000);
}

bool Completionist::isVideo(const Dialog* dialog) {
    return dialog && dialog->title == "Test video";
}

void Completionist::finishVideo() {
    if (!game.waitUntil([this] { return !isVideo(game.dialog()); }, 60'000))
        throw std::runtime_error("the video does not end");
}

// Whatever the good-news slot offers for nothing.
bool Completionist::claimGoodNews() {
    // The gift button can be there before its gift is ready; it is pressed only when the text OPEN
    // is in sight too.
    const Sight sight = game.look();
    for (const char* name : {"challengeRewardButton", "rewardVideoButton", "freeGiftButton"}) {
        if (!sight.named(name) || (name == std::string_view("freeGiftButton") && !sight.withText("OPEN")))
            continue;
        game.press(name);
        game.wait(3000);
        return true;
    }
    return false;
}

const AchievementRecord* Completionist::achievement(std::string_view name) {
    for (const AchievementRecord& record : game.player().getValue(keys::achievements))
        if (record.ids.gamecenter == name)
            return &record;
    return nullptr;
}

// An achievement without a record counts as not achieved.
bool Completionist::achieved(std::string_view name) {
    const AchievementRecord* const record = achievement(name);
    return record && record->success;
}

int Completionist::balance() {
    return game.player().getValue(keys::currencyCounter);
}

// What the current challenge asks for is bought at once; anything else only from stars to spare, and not before the
// balance has once been large enough for the achievement that asks for a full purse.
void Completionist::spend() {
    const std::optional<ChallengeProgress>& record = game.player().getValue(keys::currentChallengeProgressOpt);
    // Without a challenge, or with one already won, the objective stays empty and equals none of
    // the values below.
    const std::optional<ChallengeObjective> objective = record && !record->success ? record->objective : std::nullopt;
    if (objective == ChallengeObjective::buyCharacter)
        drawCharacter();
    if (objective == ChallengeObjective::unlockPowerUp)
        buyPowerup(0);
    // Until the achievement is won, a purchase must leave 520 stars: with 600 in the purse, a
    // price of 80 is paid and one of 81 is not.
    const int reserve = achieved("nest_egg") ? 0 : nestEgg;
    // Each call buys one thing at most and answers true only if the profile shows it, so a
    // purchase that does not come through ends the loop instead of repeating it for ever. A
    // character is drawn only when no power-up could be bought.
    while (buyPowerup(reserve) || drawCharacter(reserve)) {
    }
}

// The cheapest next level, in the shop.
bool Completionist::buyPowerup(int reserve) {
    if (!game.player().getValue(keys::powerupsEnabled))
        return false;
    const Powerups& powerups = game.app().modules().core.powerups;
    const PowerupLevels levels = game.player().getValue(keys::powerupsUnlockedData);
    std::optional<PowerupId> cheapest;
    int price = std::numeric_limits<int>::max();
    // A power-up with no next price is passed over, and of two equal prices the first in the list
    // wins.
    for (const PowerupDefinition& powerup : powerups.powerupsData)
        if (const std::optional<int> next = powerup.nextPrice(levels[powerup.id]); next && *next < price) {
            price = *next;
            cheapest = powerup.id;
        }
    if (!cheapest || balance() - price < reserve)
        return false;
    pressInMenu("powerupsButton");
    pressOnScreen(fmt::format("upgradeButton{}", static_cast<int>(*cheapest)));
    leaveScreen();
    // `levels` is a copy from before the presses, so a difference proves that the upgrade went
    // through.
    return game.player().getValue(keys::powerupsUnlockedData) != levels;
}

// Like buyPowerup(), it answers by comparing the profile before and after: the draw has worked
// when more characters are owned.
bool Completionist::drawCharacter(int reserve) {
    if (balance() - properties::currencyCharacterUnlockAmount < reserve || game.player().checkIfAllCharactersUnlocked())
        return false;
    const int owned = static_cast<int>(game.player().getValue(keys::charactersTable).size());
    pressInMenu("charactersButton");
    pressOnScreen("unlockButton");
    game.wait(8000); // the draw's wheel turns, stops and shows the winner
    leaveScreen();
    return static_cast<int>(game.player().getValue(keys::charactersTable).size()) > owned;
}

void Completionist::pressInMenu(std::string_view name) {
    settleInMenu();
    game.press(name);
    game.wait(2000);
}

// A screen may still be sliding in with its buttons locked, so the press waits up to five seconds
// for its moment. Dialogs that follow the press are answered here, before the caller looks at the
// result.
void Completionist::pressOnScreen(std::string_view name) {
    if (!game.waitUntil([&] { return game.buttonsOn() && game.sees(name); }, 5000))
        throw std::runtime_error(fmt::format("no {} to press", name));
    game.press(name);
    game.wait(1500);
    while (game.dialog()) {
        answerDialog();
    }
}

// The share button is there after most runs.
void Completionist::showOff() {
    if (achieved("show_off") || !game.sees("shareButton"))
        return;
    game.press("shareButton");
    game.wait(1000);
    settleInMenu(); // the share sheet's first answer sends the picture on its way
}

// Some achievements want runs with certain characters: the random entry, one of each category, an epic one, and
// each of three challenge characters.
void Completionist::chooseForAchievements() {
    const std::optional<int> wanted = characterWanted();
    // The wheel is also turned when no particular character is wanted but some can be won by a
    // like; the present choice is then the goal, so it is kept.
    if ((wanted && chosen() != *wanted) || !likedCharacters().empty())
        turnWheel(wanted.value_or(chosen()));
}

// The wishes are taken in a fixed order, and nothing is returned when none is open. While the epic
// run is still to be done, the later wishes wait, even if no epic character is owned yet.
std::optional<int> Completionist::characterWanted() {
    const Player& player = game.player();
    const Characters& characters = game.app().modules().core.characters;
    const auto firstOwned = [&](CategoryId category) -> std::optional<int> {
        for (const CharacterDefinition* character : characters.inCategory(category))
            if (player.ownsCharacter(character->id))
                return character->id;
        return std::nullopt;
    };
    if (!achieved("surprise_me"))
        return randomCharacterId;
    if (!achieved("epic_tale"))
        return firstOwned(CategoryId::epic);
    if (const AchievementRecord* const allSorts = achievement("all_sorts"); allSorts && !allSorts->success) {
        const std::vector<int>& done = allSorts->usingCompletion.at(0).ids;
        // The first category that is not yet done and has an owned character decides; categories
        // without one are left for a later run.
        for (const int category : allSorts->using_.at(0).ids)
            if (std::ranges::find(done, category) == done.end())
                if (const std::optional<int> id = firstOwned(static_cast<CategoryId>(category)))
                    return id;
    }
    if (const AchievementRecord* const airShow = achievement("air_show"); airShow && !airShow->success)
        for (const int id : airShow->using_.at(0).ids) {
            // A character without an entry has no points so far. If the record names no target,
            // the target is 0 and nobody is wanted.
            const auto counted = airShow->characterCounts.find(id);
            const int points = counted == airShow->characterCounts.end() ? 0 : counted->second.value;
            if (points < airShow->valueX.value_or(0) && player.ownsCharacter(id))
                return id;
        }
    return std::nullopt;
}

// Those still to be won by liking their page.
std::vector<int> Completionist::likedCharacters() {
    std::vector<int> ids;
    for (const CharacterDefinition& character : game.app().modules().core.characters.charactersGetAllData())
        if (character.like && !game.player().ownsCharacter(character.id))
            ids.push_back(character.id);
    return ids;
}

// The random entry is kept as a flag of its own, which takes precedence over the stored character.
int Completionist::chosen() {
    return game.player().getValue(keys::randomCharacterChosen) ? randomCharacterId
                                                               : game.player().getValue(keys::chosenCharacter);
}

// Turns the chooser's wheel a character at a time until the wanted one rests under the pointer, and likes the pages
// of the characters that are won that way as their buttons come by.
void Completionist::turnWheel(int wanted) {
    pressInMenu("charactersButton");
    const Point from = game.engine().screen.center;
    constexpr double slotDrag = 95; // the next slot
    constexpr int steps = 19;
    const int slots = game.app().modules().core.characters.count();
    // One pass moves the wheel by one slot, so the limit is two full rounds.
    for (int turn = 0; turn < 2 * slots; ++turn) {
        if (game.sees("likeButton") && game.buttonsOn()) {
            // The page opens outside the game; the character is won on the way back.
            game.press("likeButton");
            game.wait(1000);
            game.suspend();
            game.wait(1000);
            game.resume();
            game.wait(3000);
        }
        // Resting on the wanted character is not enough while others can still be won by a like;
        // the wheel goes on until those are gathered as well.
        if (chosen() == wanted && likedCharacters().empty())
            break;
        game.touch(TouchPhase::began, from);
        // Nineteen steps of 5 units each make up the 95 of one slot.
        for (int step = 1; step <= steps; ++step) {
            game.step();
            game.touch(TouchPhase::moved, from + Point{0, slotDrag * step / steps});
        }
        // The finger rests for ten steps before it lifts, so the release carries no speed that
        // could turn the wheel past the next slot.
        for (int still = 0; still < 10; ++still) {
            game.step();
            game.touch(TouchPhase::moved, from + Point{0, slotDrag});
        }
        game.touch(TouchPhase::ended, from + Point{0, slotDrag});
        game.wait(1500);
    }
    leaveScreen();
}

// Closes whatever screens are open, back to the menu.
void Completionist::leaveScreen() {
    settleInMenu();
}

// How to play the next run for the current challenge. Between its constraints the run gathers stars.
RunPlan Completionist::planRun() {
    // The default plan, seeking stars and power-ups up to a score of 80, stands when there is no
    // challenge left to work on.
    RunPlan plan;
    const std::optional<ChallengeProgress>& record = game.player().getValue(keys::currentChallengeProgressOpt);
    if (!record || !record->objective || record->success || record->allChallengesCompleted)
        return plan;
    const int x = record->valueX.value_or(0);
    const int done = record->currentValue.value_or(0);
    switch (*record->objective) {
    case ChallengeObjective::score:
        if (record->duringPowerup) {
            plan.appetites.onlyPowerup = record->duringPowerup;
            plan.untilGoal = true;
        } else if (record->exactValue || record->betweenValue) {
            // An exact score or a range needs the run to end at x itself, so the usual 80 is
            // replaced rather than raised.
            plan.stopAt = x;
            plan.appetites.powerups = Appetite::avoid; // the booster and the multiplier overshoot
        } else if (!record->inOneRun && !record->runsAmount) {
            // Points from earlier runs count here, so only the rest is needed: for 200 with 50
            // done, the run stops at 155. A rest below 75 leaves the usual 80.
            plan.stopAt = std::max(plan.stopAt, x - done + 5);
        } else {
            plan.stopAt = std::max(plan.stopAt, x + 5);
        }
        if (record->condition && record->condition->dontCollect)
            plan.appetites.stars = Appetite::avoid;
        break;
    case ChallengeObjective::highScore: plan.stopAt = std::max(plan.stopAt, game.player().getBestScore() + 5); break;
    case ChallengeObjective::currency:
        if (record->dontCollect)
            plan.appetites.stars = Appetite::avoid;
        else if (record->exactValue)
            plan.starsAtMost = x;
        else
            plan.untilGoal = record->inOneRun;
        break;
    case ChallengeObjective::boost:
    case ChallengeObjective::usePowerUp:
        plan.appetites.onlyPowerup = record->valuePowerUp;
        plan.untilGoal = record->inOneRun;
        break;
    case ChallengeObjective::revive: plan.revive = true; break;
    default: break;
    }
    return plan;
}

// Plays one run by the plan, ends it with a deliberate miss and, if the challenge asks for it,
// goes through a revival. The appetites are set before the run starts, and the star count begins
// right after, so what was picked up earlier does not count towards the plan's limit.
void Completionist::playRun() {
    const RunPlan plan = planRun();
    bot.appetites = plan.appetites;
    bot.startRun();
    int stars = 0;
    const auto countStars = [&] {
        noteStars();
        if (plan.starsAtMost && stars >= *plan.starsAtMost)
            bot.appetites.stars = Appetite::avoid;
    };
    const int starsBefore = game.player().getValue(keys::starsPickedUp);
    // This hook refers to local variables of this method, so it must be replaced before the method
    // returns.
    bot.onFrame = [&] {
        stars = game.player().getValue(keys::starsPickedUp) - starsBefore;
        countStars();
    };
    const auto goalHolds = [this] {
        const std::optional<ChallengeProgress>& now = game.player().getValue(keys::currentChallengeProgressOpt);
        // A challenge that merely waits for the run to end counts as met; playing on would only
        // delay it. No record at all counts the same, so the run is not stretched without a goal.
        return !now || now->success || now->waitingForRunOverToCompleteChallenge;
    };
    // The target is worked out anew at each check. With a stop at 80 and a goal met at 120, the
    // target falls from 300 to 80 and the run ends at once; a goal met at 40 still leaves the run
    // going to 80.
    bot.playUntil([&] { return bot.score() >= (plan.untilGoal && !goalHolds() ? longestRun : plan.stopAt); });
    if (bot.isInRun()) // unless a jump went wrong on its own
        bot.miss();
    bot.onFrame = [this] { noteStars(); };
    if (plan.revive && game.waitUntil([this] { return game.buttonsOn() && game.sees("reviveButton"); }, 5000)) {
        game.press("reviveButton");
        finishVideo();
        // The revived run may take a moment to begin. A few jumps are made before it is ended, and
        // both parts are counted as one run below.
        if (bot.isInRun() || game.waitUntil([this] { return bot.isInRun(); }, 5000)) {
            bot.jump(3);
            if (bot.isInRun())
                bot.miss();
        }
    }
    ++count.runs;
    game.wait(2000);
    noteStars();
}

// Puts the four percentages first, then the characters not yet owned and the open achievements
// with their progress, as the message for a journey that ran out of days.
std::string Completionist::missing() {
    const Player& player = game.player();
    std::string missing = fmt::format("characters {}%, power-ups {}%, challenges {}%, achievements {}%;",
                                      player.getCharactersStats().percentage, player.getPowerupsStats().percentage,
                                      player.getChallengesStats(), player.getAchievementsStats());
    for (const CharacterDefinition& character : game.app().modules().core.characters.charactersGetAllData())
        if (!player.ownsCharacter(character.id))
            missing += fmt::format(" {}", character.name);
    missing += ";";
    for (const AchievementRecord& record : player.getValue(keys::achievements))
        if (!record.success)
            missing += fmt::format(" {} at {}", record.ids.gamecenter, record.progress());
    return missing;
}

} // namespace tombrelle::test
