/*
 * Turns language keys into finished texts and hands them to the system's dialogs, which answer
 * later through a callback. The calls with fixed wording narrow down to two that show an alert:
 * tell() with a ready string, and choose() with a list of buttons.
 */
#include "presentation/alerts.hpp"

namespace tombrelle {

void Alerts::tell(TextKey title, TextKey text, Callback onClosed) const {
    tell(title, language.text(text), std::move(onClosed));
}

void Alerts::tell(TextKey title, std::string text, Callback onClosed) const {
    // The button number is ignored, so OK and the back key both run onClosed.
    dialogs.showAlert({.title = language.text(title),
                       .text = std::move(text),
                       .buttons = {language.text(texts::nativeAlertOKButton)},
                       .onAnswer = [onClosed = std::move(onClosed)](int) { callIfSet(onClosed); }});
}

// Yes stands first in the list and so answers 1; No answers 2 and a dismissal 0, and both run
// onNo.
void Alerts::ask(TextKey title, TextKey text, Callback onYes, Callback onNo) const {
    choose(title, text, {texts::nativeAlertQuitQuestionButtonYes, texts::nativeAlertQuitQuestionButtonNo},
           [onYes = std::move(onYes), onNo = std::move(onNo)](int button) { callIfSet(button == 1 ? onYes : onNo); });
}

void Alerts::offerStars(Callback onYes, Callback onNo) const {
    ask(texts::skipChallengeNotEnoughGoldAlertTitle, texts::doYouWantToBuyMore, std::move(onYes), std::move(onNo));
}

void Alerts::choose(TextKey title, TextKey text, const std::vector<TextKey>& buttons,
                    std::function<void(int button)> onAnswer) const {
    Alert alert{.title = language.text(title), .text = language.text(text), .onAnswer = std::move(onAnswer)};
    for (const TextKey button : buttons)
        alert.buttons.push_back(language.text(button));
    dialogs.showAlert(std::move(alert));
}

} // namespace tombrelle
