/*
 * Shows the calendar of daily rewards as a panel of rows between a title bar and a footer with a
 * countdown, and claims today's reward by itself once it is on view. The constructor takes the
 * state of the calendar and the date; a tick each second compares that date with the clock and
 * asks for a refresh when the day has changed. From onShown() to endClaim(), `isClaiming` keeps
 * the screen from closing or being refreshed, and the buttons are switched off. Stars are granted
 * when their show ends, a character already at its reveal.
 */
#include "progression/daily_reward/daily_reward_screen.hpp"

#include "core/events/analytics_events.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "presentation/buttons/close_cross.hpp"
#include "presentation/stars/reward_particles.hpp"
#include "presentation/stars/star_grants.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/text_fitting.hpp"
#include "progression/daily_reward/daily_reward_row.hpp"
#include "progression/daily_reward/midnight_countdown.hpp"

namespace tombrelle {
namespace {

constexpr double barHeight = properties::dailyRewardsHeaderFooterBgHeight;
constexpr double rowHeight = properties::dailyRewardFieldHeight[0];
constexpr double lastRowHeight = properties::dailyRewardFieldHeight[1];
// Two bars, the ordinary rows and the taller or lower last one. With bars and rows of 100, a last
// row of 150 and five days, it is 200 + 400 + 150 = 750, and the panel starts at -375.
constexpr double panelHeight = 2 * barHeight + (properties::dailyRewardsDaysCount - 1) * rowHeight + lastRowHeight;
constexpr double panelRise = 15;

} // namespace

DailyRewardScreen::DailyRewardScreen(Toolkit& toolkit, Needs given, bool instant)
    : PopInScreen(toolkit, PopupStyle::Sounds::none, PopupStyle::HideCallback::whenOut, Ease::outBack),
      needs(std::move(given)), builtAt(localTime(needs.clock.now())),
      state(checkDailyReward(needs.player, needs.clock.now())), bgWidth(0.8 * toolkit.screen.width), colors(toolkit) {
    name = "dailyRewardScreen";
    y -= panelRise + toolkit.bannerRoom.height() / 2;
    addTitleBar(-panelHeight / 2);
    // addRows() returns the lower edge of its last row, which is where the footer begins.
    addFooter(addRows(barHeight - panelHeight / 2));

    // An instant screen keeps the footer's 23:59:59 until the first tick.
    if (!instant)
        countdown->setText(timeUntilMidnight(builtAt));
    ticks = scope.every(1000, [this] { tick(); });
    scope.listen(eventTypeRecolorChallengeWidget, [this] { colors.repaint(); });
    scope.listen(eventTypeEmitConffettiParticlesForDailyRewardScreen, [this](const EmitConfetti& place) {
        rewardEmitter = emittRewardParticles(this->toolkit, {place.x, place.y});
    });
}

void DailyRewardScreen::addTitleBar(double top) {
    const double middle = top + barHeight / 2;
    colors.add(add<Rectangle>(Size{bgWidth, barHeight}), shades::titlebar).y = middle;
    colors.add(toolkit.addText(*this, texts::dailyRewardsScreenTitle, {.y = middle, .maxWidth = 0.65 * bgWidth}),
               shades::brighterRow);
    auto& cross = add<CloseCross>(toolkit, [this] { close(); });
    // Half a hit box in from the right edge, so that the touch area ends flush with the panel.
    cross.moveTo({(bgWidth - properties::backButtonScreenHitBoxDim) / 2, middle});
    colors.add(cross.icon, shades::brighterRow);
}

double DailyRewardScreen::addRows(double top) {
    for (int day = 1; const DailyRewardDay& entry : state.calendar.days) {
        const bool isOdd = day % 2 == 1;
        const double height = day == properties::dailyRewardsDaysCount ? lastRowHeight : rowHeight;
        // `daysAhead` is negative for days gone by, 0 for today and positive for those to come.
        const DailyRewardRow::Look look{.size = {bgWidth, height},
                                        .stripColor = properties::dailyRewardScreenRowColorsLeft[isOdd ? 1 : 0],
                                        .dayNumber = day,
                                        .daysAhead = day - state.today};
        auto& row = add<DailyRewardRow>(toolkit, entry, look);
        row.y = top + height / 2;
        colors.add(row.bg, isOdd ? shades::darkerRow : shades::brighterRow);
        // If `today` lies outside the calendar, as with 0 or less after the clock was set back, no
        // row matches and todaysRow stays empty. onShown() may use it only when today's reward is
        // open.
        if (day == state.today)
            todaysRow = row;
        top += height;
        ++day;
    }
    return top;
}

void DailyRewardScreen::addFooter(double top) {
    const double middle = top + barHeight / 2;
    colors.add(add<Rectangle>(Size{bgWidth, barHeight}), shades::titlebar).y = middle;

    auto& wording = add<Group>();
    wording.y = middle;
    toolkit.addText(wording, texts::dailyRewardsScreenComeBackLabel,
                    {.y = -4, .width = 0.8 * bgWidth, .align = Align::center, .anchorY = 1});
    // The text is there before the fitting below, so that the group is measured with a full
    // countdown and not with an empty one.
    countdown = toolkit.addText(wording, "23:59:59", {.y = -9, .fontSize = 42, .anchorY = 0});
    shrinkToFit(wording, 0.9 * bgWidth, 0.9 * barHeight);
    colors.add(wording, shades::brighterRow);
}

// The game may sleep through midnight, so it is the date that tells. A claim under way is finished first.
void DailyRewardScreen::tick() {
    const LocalTime now = localTime(needs.clock.now());
    const bool isNewDay = !now.isSameDay(builtAt);
    // After midnight the countdown shows one fixed text instead of starting on the next day, as
    // the rows still show the old one.
    countdown->setText(timeUntilMidnight(isNewDay ? LocalTime{} : now));
    // If a claim or trans() holds the refresh back, the next tick tries again. The ticks are
    // cancelled before the event goes out, so it is sent once.
    if (isNewDay && !isClaiming && !trans()) {
        ticks.cancel();
        events.dispatch(refreshDailyRewardScreen);
    }
}

void DailyRewardScreen::onShown(const Callback& showCallback) {
    if (!state.checkIfTodaysDailyRewardNotGranted()) {
        PopupScreen::onShown(showCallback);
        return;
    }
    // From here on showCallback is owed: it runs when the claim's show has ended, not now.
    isClaiming = true;
    toolkit.switchButtons(false);
    // The mark starts at ten times its size and would otherwise be covered by the rows added
    // later.
    todaysRow->toFront();
    // A day without a number of stars is the day of the secret character.
    if (const std::optional<int> stars = state.calendar.entry(state.today)->reward)
        claimStars(*stars, showCallback);
    else
        claimSecretCharacter(showCallback);
}

bool DailyRewardScreen::mayClose() const {
    return !isClaiming && toolkit.buttons.touchEnabled();
}

void DailyRewardScreen::finalize() {
    // The emitter is there only if confetti was asked for, and it may still be at work when the
    // screen goes.
    if (rewardEmitter)
        rewardEmitter->stop();
    PopInScreen::finalize();
}

void DailyRewardScreen::claimStars(int amount, const Callback& showCallback) {
    // Nothing is granted until the show is over. If the game is left before that, the day is still
    // open and can be claimed again.
    todaysRow->animateStarsReward([this, amount, showCallback] {
        needs.player.dailyRewardGranted(state.today);
        grantStars(events, needs.player, amount);
        callIfSet(showCallback);
        endClaim();
    });
}

void DailyRewardScreen::claimSecretCharacter(const Callback& showCallback) {
    // The first callback wins the character in the middle of the show, the second ends the claim
    // after the character has been on view for a moment.
    todaysRow->animateSecretReward([this]() -> const CharacterDefinition& { return winSecretCharacter(); },
                                   [this, showCallback] {
                                       callIfSet(showCallback);
                                       endClaim();
                                   });
}

const CharacterDefinition& DailyRewardScreen::winSecretCharacter() {
    Player& player = needs.player;
    // The list must hold at least one character. The reference is handed back to the row and its
    // address kept in the selection, so the definition has to outlive both.
    const CharacterDefinition& character = *player.getCharactersToUnlockByDailyReward().at(0);

    // The day is spent in the same write, or leaving the game now would win a second character.
    player.editValue(keys::charactersTable).insert(character.id);
    player.setValue(keys::chosenCharacter, character.id);
    player.dailyRewardGranted(state.today);

    // Set before regenerateCharacterFunction is called below, so that it finds the new character
    // in the selection.
    needs.selection.selectedCharacterData = &character;
    if (player.getValue(keys::randomCharacterChosen))
        needs.selection.oneTimeCharacter = &character;
    events.dispatch(eventTypeCharacterUnlocked, {.character = character.id});
    events.dispatch(eventTypeGACharacterUnlocked, {.unlocked_characters_number = player.getUnlockedCharactersCount()});
    events.dispatch(eventTypeGASecretCharacterUnlocked,
                    {.index = player.getSecretCharacterIndex(character.name).value_or(0)});
    callIfSet(needs.regenerateCharacterFunction);
    player.store(); // shown won at once, so on disk before the next frame
    return character;
}

void DailyRewardScreen::endClaim() {
    // If midnight passed during the show, the next tick can now ask for the refresh.
    isClaiming = false;
    toolkit.switchButtons(true);
}

} // namespace tombrelle
