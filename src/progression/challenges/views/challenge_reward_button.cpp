/*
 * Hands over the reward of a challenge, and keeps the profile in step while the button comes and
 * goes. The constructor settles which reward is due: a character is entered in the profile at
 * once, while stars are only noted as owed until claim() pays them. A tap, a touch() and the end
 * or cancelling of the button's own slide all lead to claim(), which acts once. Paid stars are
 * counted up, and the button then slides out by itself or leaves with the menu through
 * joinMoveOut() and onMovedOut().
 */
#include "progression/challenges/views/challenge_reward_button.hpp"

#include "core/events/analytics_events.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/challenges.hpp"
#include "core/state/flags.hpp"
#include "gameplay/characters/character_group.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/stars/reward_particles.hpp"
#include "presentation/stars/star_grants.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr double discScale = 0.6;
constexpr double rewardY = -28;
constexpr double captionY = 20;
constexpr double labelStep = 26;
constexpr double particlesRadius = 200;
constexpr double slideOutTime = 500;
constexpr int starsRewarded = properties::currencyChallengeRewardAmount;

// When a character is due but none is left to win, the first of challengeRewardNames takes its
// place. winCharacter() relies on this, as it takes the front of the same list without asking
// whether it is empty.
ChallengeReward dueReward(const Player& player) {
    const ChallengeReward reward = player.getNextChallengeReward();
    const bool noneLeft = reward == ChallengeReward::character && player.prepareCharacterChallenges().empty();
    return noneLeft ? properties::challengeRewardNames.front() : reward;
}

} // namespace

ChallengeRewardButton::ChallengeRewardButton(Toolkit& toolkit, Player& player, CharacterSelection& selection,
                                             bool slideInNow, const Callback& regenerateCharacter)
    : GoodNewsButton(toolkit, discScale,
                     {.name = "challengeRewardButton", .callback = [this] { claim(Claim::tapped); }}),
      player(player), rewardType(dueReward(player)) {
    toolkit.addText(image, texts::challengeRewardWidgetLabelPart1,
                    {.y = captionY, .color = properties::defaultDarkColor});
    toolkit.addText(image, texts::challengeRewardWidgetLabelPart2,
                    {.y = captionY + labelStep, .color = properties::defaultDarkColor});
    if (rewardType == ChallengeReward::character)
        winCharacter(selection, regenerateCharacter);
    else
        offerStars();

    // The pulse lives in `entrance`, together with the slide in, so that claim() ends both with
    // one clear().
    swell(entrance, *this);
    if (slideInNow)
        slideIn();
}

// Counts as an automatic claim: stars stay for the auto-claim delay before they slide out, and
// claimedByTap remains false.
void ChallengeRewardButton::touch(const Callback& /*callback*/) {
    claim(Claim::automatic);
}

void ChallengeRewardButton::stopAnimation() {
    // The order matters. Cancelling a slide in that is still under way claims the reward as
    // hurried, and for stars that starts a new countUp, which must not be cancelled here as well.
    countUp.cancel();
    ownSlide.cancel();
    entrance.clear();
}

// Answers whether the button moves out along with the rest. A character joins until it is claimed.
// Stars join only once they are paid and counted up, and not when their own slide out already
// runs.
bool ChallengeRewardButton::joinMoveOut() {
    if (rewardsCharacter())
        return !rewardGranted;
    if (!rewardGranted || fadeTrans.isRunning() || countUp.isPending())
        return false;
    // The button now leaves with the others, so its own slide out must not start on top of that.
    // onMovedOut() does the tidying that this slide would have done at its end.
    fadeTransStartTimer.cancel();
    return true;
}

void ChallengeRewardButton::onMovedOut() {
    if (!rewardsCharacter() && rewardGranted)
        challengeRewardHidden();
}

void ChallengeRewardButton::winCharacter(CharacterSelection& selection, const Callback& regenerateCharacter) {
    const CharacterDefinition& character = *player.prepareCharacterChallenges().front();
    player.editValue(keys::charactersTable).insert(character.id);
    player.setValue(keys::chosenCharacter, character.id);
    player.removeValue(keys::currencyChallengeRewardNotGranted);
    // The selection keeps a pointer, so the definition has to outlive it. It is set before
    // regenerateCharacter is called, so that the callback finds the new character there.
    selection.selectedCharacterData = &character;
    callIfSet(regenerateCharacter);
    if (player.getValue(keys::randomCharacterChosen))
        selection.oneTimeCharacter = &character;
    events.dispatch(eventTypeCharacterUnlocked, {.character = character.id});
    events.dispatch(eventTypeGACharacterUnlocked, {.unlocked_characters_number = player.getUnlockedCharactersCount()});
    // Won as the menu moves in after a run, whose frames must not wait for the disk. Until the write is done, the files
    // still hold the run's completed challenge, and the next launch offers this same character again.
    player.flush();

    constexpr double portraitScale = 0.6;
    auto& portrait = image.add<Group>();
    portrait.y = rewardY;
    portrait.setScale(portraitScale);
    portrait.add<CharacterGroup>(toolkit, character, CharacterOptions{.locked = true})
        .startCharacterAnimations(WithParticles::no);
}

void ChallengeRewardButton::offerStars() {
    // Owed from now on, however the game may end.
    player.setValue(keys::currencyChallengeRewardNotGranted, true);

    // The count ends at this x and the star begins 4 further right, so the gap stays the same
    // however many digits the amount has.
    constexpr double seamX = 16;
    toolkit.addText(
        image, "+" + std::to_string(starsRewarded),
        {.x = seamX, .y = rewardY + 4, .fontSize = 44, .color = properties::defaultDarkColor, .anchorX = 1});
    toolkit.addImage(
        image, "icon-star.png",
        {.x = seamX + 4, .y = rewardY + 4, .scale = 0.55, .color = properties::defaultDarkColor, .anchorX = 0});
}

void ChallengeRewardButton::slideIn() {
    y = inPosition.y;
    // Reaching the place and being stopped on the way both claim the reward. The difference is the
    // stay: after a full slide in, stars wait for the auto-claim delay, after a cancelled one they
    // do not.
    ownSlide = entrance.transition(*this, {.x = inPosition.x,
                                           .time = properties::HUDTransitionTime,
                                           .delay = properties::HUDTransitionDelay,
                                           .ease = Ease::outBack,
                                           .onComplete = [this] { claim(Claim::automatic); },
                                           .onCancel = [this] { claim(Claim::hurried); }});
}

void ChallengeRewardButton::claim(Claim how) {
    if (rewardGranted)
        return;
    // Set before entrance.clear(), which may cancel the slide in and so call claim() again. That
    // second call then returns at the test above, and nothing is paid twice.
    rewardGranted = true;
    claimedByTap = how == Claim::tapped;
    events.dispatch(eventTypeSoundRewardClaimed);
    entrance.clear();
    deactivate();

    // A character has been in the profile since the constructor ran, so only the screen is opened.
    // Stars are paid here.
    if (rewardsCharacter())
        events.dispatch(eventTypeShowCharactersScreen);
    else
        payStars(how == Claim::automatic ? properties::currencyChallengeRewardAutoClaimDelay : 0);
}

void ChallengeRewardButton::payStars(double stayTime) {
    // Paid as the menu moves in after a run, whose frames must not wait for the disk. Until the write is done, the
    // files still hold the reward as owed, and the next launch pays it.
    player.removeValue(keys::currencyChallengeRewardNotGranted);
    creditStars(events, player, starsRewarded, Saving::handOver);

    const auto slideOut = [this] {
        // Runs in `scope` and not in `entrance`, which claim() has just cleared and
        // stopAnimation() clears too.
        fadeTrans = scope.transition(
            *this, {.x = outPosition.x, .time = slideOutTime, .ease = Ease::inCirc, .onComplete = [this] {
                        challengeRewardHidden();
                    }});
    };
    // The stars are already credited, so this timer drives only the show. The slide out hangs on
    // it: if countUp is cancelled, neither the counting nor the slide begins, and the button has
    // to leave through joinMoveOut().
    countUp = scope.after(1, [this, stayTime, slideOut] {
        events.dispatch(eventTypeAnimateUpdateCurrency, {.value = starsRewarded});
        fadeTransStartTimer = scope.after(stayTime, slideOut);
    });
    emittRewardParticles(toolkit, localToContent(), particlesRadius);
    events.dispatch(eventTypePlayGoldCollectedSound, {.amount = starsRewarded});
}

void ChallengeRewardButton::challengeRewardHidden() {
    // `onlyClear` is false only after a tap; automatic and hurried claims send true.
    events.dispatch(eventTypeClearRewardButtonMenuReference, {.onlyClear = !claimedByTap});
    removeSelf();
}

} // namespace tombrelle
