// The panel along the bottom of the menu: the current challenge, how far it has got, and the offer to skip it.
#pragma once

#include "core/language/language_text.hpp"
#include "presentation/widgets/strip.hpp"
#include "progression/challenges/views/challenge_gauge.hpp"

namespace tombrelle {

struct RunFlags;

struct ChallengeBarContent {
    int number = 1;
    bool isNew = false;
    bool ladderFinished = false;
    LanguageText description;
    std::optional<GaugeReading> reading;
    std::optional<GaugeReading> previousReading; // the gauge moves on from it
    GaugeMove gaugeMove;
    Callback onSkip; // without it there is no skip button
};

class ChallengeBar : public Actor {
public:
    // Starts just below the screen.
    ChallengeBar(Toolkit& toolkit, const RunFlags& run, const ChallengeBarContent& content);

    // A bar slides in only once, and during a run only for the offer of a revive.
    void showChallengeWidget(bool revive);
    void hideChallengeWidget(Callback callback);
    void recolorChallengeWidget();

    // A slide that is under way goes on.
    void stopTransitionsRemoveListeners();

    // Slides out first.
    void removeMe();

private:
    Group& addLabel(const ChallengeBarContent& content);
    void addGauge(const ChallengeBarContent& content);
    void addDescription(const ChallengeBarContent& content);
    void addSkipButton(const Group& label, const Callback& onSkip);
    double screenBottom() const;

    Toolkit& toolkit;
    const RunFlags& run;
    double bgHeight;
    Strip& background;
    Group& panel; // all that stands above the banner
    Handle<ChallengeGauge> gauge;
    Handle<Text> skipText;
    Scope& activity = makeScope();
    Transition slide;
    bool widgetShown = false;
};

} // namespace tombrelle
