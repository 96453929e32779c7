// Shows the five days of the calendar, hands over today's reward without being asked, and counts down to the next.
#pragma once

#include "core/util/local_time.hpp"
#include "engine/effects/emitter.hpp"
#include "engine/text/text.hpp"
#include "presentation/recolor_list.hpp"
#include "presentation/screens/pop_in_screen.hpp"
#include "progression/daily_reward/daily_rewards.hpp"

namespace tombrelle {

class DailyRewardRow;
struct CharacterDefinition;
struct CharacterSelection;

class DailyRewardScreen : public PopInScreen {
public:
    struct Needs {
        Player& player;
        CharacterSelection& selection;
        const WallClock& clock;
        Callback regenerateCharacterFunction;
    };

    // Brings the calendar up to date. `instant` is for the screen that takes another's place at midnight.
    DailyRewardScreen(Toolkit& toolkit, Needs needs, bool instant);

private:
    void addTitleBar(double top);
    double addRows(double top); // answers where they end
    void addFooter(double top);
    void tick();

    void onShown(const Callback& showCallback) override;
    bool mayClose() const override;
    void finalize() override;

    void claimStars(int amount, const Callback& showCallback);
    void claimSecretCharacter(const Callback& showCallback);
    const CharacterDefinition& winSecretCharacter();
    void endClaim();

    Needs needs;
    const LocalTime builtAt;
    const DailyRewardState state;
    const double bgWidth;
    RecolorList colors;
    Handle<DailyRewardRow> todaysRow;
    Handle<Text> countdown;
    Handle<Emitter> rewardEmitter;
    Timer ticks;
    bool isClaiming = false;
};

} // namespace tombrelle
