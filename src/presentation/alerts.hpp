// The system's alerts, worded from language keys. Guard the callbacks: an answer may come late.
#pragma once

#include "core/language/language.hpp"
#include "engine/loop/callback.hpp"
#include "platform/dialogs.hpp"

namespace tombrelle {

class Alerts {
public:
    Alerts(Dialogs& dialogs, const Language& language) : dialogs(dialogs), language(language) {}

    // With an OK button.
    void tell(TextKey title, TextKey text, Callback onClosed = {}) const;
    void tell(TextKey title, std::string text, Callback onClosed = {}) const;

    // With Yes and No. Dismissing it counts as No.
    void ask(TextKey title, TextKey text, Callback onYes, Callback onNo = {}) const;

    // Asks whether to get more stars.
    void offerStars(Callback onYes, Callback onNo = {}) const;

    // The answer counts from 1, and is 0 when the alert was dismissed.
    void choose(TextKey title, TextKey text, const std::vector<TextKey>& buttons,
                std::function<void(int button)> onAnswer) const;

private:
    Dialogs& dialogs;
    const Language& language;
};

} // namespace tombrelle
