/*
 * Asks for a rating with a three-button alert and turns the pressed position back into an answer.
 * checkRateUs marks the prompt as showing, ask opens it a second later, and onAnswer stores the
 * outcome and releases the callback left with whenAnswered.
 */
#include "menu/prompts/rate_prompt.hpp"

#include "core/build_settings.hpp"
#include "core/language/texts.hpp"
#include "menu/menu_needs.hpp"

namespace tombrelle {

namespace {

TextKey labelOf(RateAnswer answer) {
    if (answer == RateAnswer::rateNow)
        return texts::nativeAlertRateUsRateNow;
    return answer == RateAnswer::remindLater ? texts::nativeAlertRateUsRemindLater : texts::nativeAlertRateUsNoThanks;
}

} // namespace

std::array<RateAnswer, 3> rateButtonOrder(const Device& device) {
    using enum RateAnswer;
    // An Android device of unknown level counts as 12 and gets the third order; other systems get
    // 0 and fall through to the last.
    const int apiLevel = device.isAndroid() ? device.androidApiLevel.value_or(12) : 0;
    if (apiLevel >= 23)
        return {rateNow, remindLater, noThanks};
    if (apiLevel >= 21)
        return {remindLater, rateNow, noThanks};
    if (apiLevel >= 11)
        return {remindLater, noThanks, rateNow};
    return {rateNow, noThanks, remindLater};
}

StorePage ownStorePage(const BuildSettings& settings) {
    return {.iOSAppId = settings.APP_ID_IOS.empty() ? settings.FALLBACK_APP_ID_IOS : settings.APP_ID_IOS,
            .androidPackage = settings.ANDROID_PACKAGE};
}

RatePrompt::RatePrompt(const MenuNeeds& needs) : needs(needs), scope(needs.toolkit.engine) {}

void RatePrompt::checkRateUs() {
    // Zero needs its own test because 0 % 10 is also 0. So 10 and 20 qualify, while 0 and 15
    // don't.
    const int completed = needs.player.getValue(keys::lastCompletedChallengeIndex);
    if (needs.player.getValue(keys::appRated) || !needs.challengeFlags.challengeCompleted || completed == 0 ||
        completed % 10 != 0)
        return;
    showing = true;
    scope.after(1000, [this] { ask(); });
}

void RatePrompt::ask() {
    const auto order = rateButtonOrder(needs.device);
    needs.alerts().choose(texts::nativeAlertRateUsTitle, texts::nativeAlertRateUsText,
                          {labelOf(order[0]), labelOf(order[1]), labelOf(order[2])},
                          scope.guard([this, order](int button) {
                              // Positions count from 1: 1 gives order[0] and 3 gives order[2].
                              // Zero or less means that no answer was chosen.
                              onAnswer(button > 0 ? std::optional(order.at(button - 1)) : std::nullopt);
                          }));
}

void RatePrompt::onAnswer(std::optional<RateAnswer> answer) {
    showing = false;
    // Putting it off or giving no answer leaves appRated unset, so the prompt can return.
    if (answer == RateAnswer::rateNow || answer == RateAnswer::noThanks)
        needs.player.setValue(keys::appRated, true);
    if (answer == RateAnswer::rateNow)
        needs.dialogs.showRatePopup(ownStorePage(needs.settings));
    // Emptied before it is called, so the callback runs once and may register another.
    callIfSet(std::exchange(answered, {}));
}

} // namespace tombrelle
