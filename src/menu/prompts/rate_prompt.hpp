// Asks for a rating after every tenth challenge, until the player has said yes or no.
#pragma once

#include "engine/loop/scope.hpp"
#include "platform/dialogs.hpp"

namespace tombrelle {

struct BuildSettings;
struct Device;
struct MenuNeeds;

enum class RateAnswer { rateNow, remindLater, noThanks };

// Each system lays an alert's buttons out in its own order.
std::array<RateAnswer, 3> rateButtonOrder(const Device& device);

StorePage ownStorePage(const BuildSettings& settings);

class RatePrompt {
public:
    explicit RatePrompt(const MenuNeeds& needs);

    void checkRateUs();
    bool showingRateUs() const { return showing; }
    void whenAnswered(Callback callback) { answered = std::move(callback); }

private:
    void ask();
    void onAnswer(std::optional<RateAnswer> answer);

    const MenuNeeds& needs;
    Scope scope;
    bool showing = false;
    Callback answered;
};

} // namespace tombrelle
