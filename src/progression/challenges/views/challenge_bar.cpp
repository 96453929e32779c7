/*
 * Builds the panel, parks it under the lower edge of the screen and lets events slide it in, slide
 * it out or recolor it. The parts stand on a group lifted clear of the banner, in front of a
 * background strip that reaches down behind it. Listeners and the label's pulse live in a scope of
 * their own, while the slides run in the actor's. So a bar can be silenced first and still finish
 * sliding out before it removes itself.
 */
#include "progression/challenges/views/challenge_bar.hpp"

#include "core/events/challenge_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/properties/ladder.hpp"
#include "core/state/flags.hpp"
#include "presentation/buttons/button.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/info_box.hpp"
#include "progression/challenges/views/challenge_wording.hpp"

#include <fmt/core.h>

#include <cmath>

namespace tombrelle {
namespace {

// Heights are measured from the middle of the panel, with negative ones above it. A finished
// ladder has no gauge, so label and description move together, from 91 apart to 52.
constexpr double labelY = -42;
constexpr double gaugeY = 8;
constexpr double descriptionY = 49;
constexpr double finishedLabelY = -28;
constexpr double finishedDescriptionY = 24;

// A displayed banner of height 100 makes the strip 90 taller, as the two overlap by 10.
double barHeight(const BannerRoom& banner) {
    constexpr double bannerOverlap = 10;
    return properties::challengesWidgetBarHeight + (banner.bannerDisplayed ? banner.height() - bannerOverlap : 0);
}

} // namespace

// bgHeight has to stay declared ahead of background, whose strip is built from it. The strip is
// added before the panel and so lies behind it.
ChallengeBar::ChallengeBar(Toolkit& toolkit, const RunFlags& run, const ChallengeBarContent& content)
    : Actor(toolkit.engine), toolkit(toolkit), run(run), bgHeight(barHeight(toolkit.bannerRoom)),
      background(add<Strip>(toolkit, bgHeight, Strip::Lines::top)), panel(add<Group>()) {
    name = "challengeBar";
    panel.y = -toolkit.bannerRoom.height() / 2;
    const Group& label = addLabel(content);
    if (!content.ladderFinished)
        addGauge(content);
    addDescription(content);
    if (content.onSkip)
        addSkipButton(label, content.onSkip);
    // With the screen's bottom at 1000 and a height of 200, the middle starts at 1102 and the
    // upper edge at 1002, just out of sight.
    moveTo({toolkit.screen.center.x, screenBottom() + height() / 2 + 2});

    activity.listen(eventTypeHideChallengeWidget,
                    [this](const HideChallengeWidget& request) { hideChallengeWidget(request.callback); });
    activity.listen(eventTypeShowChallengeWidget,
                    [this](const ShowChallengeWidget& request) { showChallengeWidget(request.revive); });
    activity.listen(eventTypeRecolorChallengeWidget, [this] { recolorChallengeWidget(); });
}

void ChallengeBar::showChallengeWidget(bool revive) {
    // Hiding does not set widgetShown back, so a bar that has been hidden stays hidden and a fresh
    // one has to take its place.
    if (widgetShown || (run.inGame && !revive))
        return;
    widgetShown = true;
    slide = scope.transition(
        *this,
        {.y = screenBottom() - std::ceil(bgHeight / 2), .time = properties::HUDTransitionTime, .ease = Ease::outCirc});
}

void ChallengeBar::hideChallengeWidget(Callback callback) {
    // No slide will run, so the callback is called at once; removeMe needs this to get rid of a
    // bar that was never shown.
    if (!widgetShown) {
        callIfSet(callback);
        return;
    }
    constexpr double clearance = 12;
    // A slide in that is still under way would pull against the one out, both setting y.
    slide.cancel();
    scope.transition(*this, {.y = screenBottom() + bgHeight / 2 + clearance,
                             .time = properties::HUDTransitionTime,
                             .ease = Ease::outCirc,
                             .onComplete = std::move(callback)});
}

void ChallengeBar::recolorChallengeWidget() {
    background.changeColor();
    // A finished ladder leaves the gauge handle empty, and content without onSkip leaves skipText
    // empty.
    if (gauge)
        gauge->changeColor();
    if (skipText)
        skipText->setFillColor(toolkit.theme.menuColor());
}

void ChallengeBar::stopTransitionsRemoveListeners() {
    activity.clear();
    if (gauge)
        gauge->stopTimers();
}

void ChallengeBar::removeMe() {
    // Silenced first, so that a show event meant for the bar's successor does not reach it.
    stopTransitionsRemoveListeners();
    hideChallengeWidget([this] { removeSelf(); });
}

Group& ChallengeBar::addLabel(const ChallengeBarContent& content) {
    LanguageText heading =
        toolkit
            .language[content.isNew ? texts::newChallengeWidgetChallengeLabel : texts::challengeWidgetChallengeLabel];
    heading.text += fmt::format(" {}", content.number);
    // Challenge 5 reads "5" after its heading while it is new, and "5/" with the total afterwards.
    if (!content.isNew)
        heading.text += fmt::format("/{}", properties::allChallengesCount);

    auto& label = panel.add<Group>();
    label.y = content.ladderFinished ? finishedLabelY : labelY;
    toolkit.addText(label, heading, {.color = properties::defaultDarkColor});
    if (content.isNew)
        pulse(activity, label, {.to = 1.25, .time = 750, .ease = Ease::outBack});
    return label;
}

void ChallengeBar::addGauge(const ChallengeBarContent& content) {
    gauge = panel.add<ChallengeGauge>(toolkit);
    gauge->y = gaugeY;
    // Needs both readings to move. A current one alone is shown at once, and without it the gauge
    // stays empty.
    if (content.reading && content.previousReading)
        gauge->move(*content.previousReading, *content.reading, content.gaugeMove);
    else if (content.reading)
        gauge->show(*content.reading);
}

void ChallengeBar::addDescription(const ChallengeBarContent& content) {
    const LanguageText entry =
        inStyleOf(content.description, toolkit.language[texts::challengeWidgetInfoTextProperties]);
    const double room = 0.95 * toolkit.screen.width;
    Text& text = toolkit.addText(
        panel, entry,
        {.y = content.ladderFinished ? finishedDescriptionY : descriptionY, .color = properties::defaultDarkColor});
    // First the font gets one step smaller, then the text is scaled if that was not enough: 1000
    // wide in a room of 950 gives 0.95. The limit of 1 keeps a text that now fits from being
    // enlarged.
    if (text.width() > room) {
        constexpr double sizeStep = 4;
        text.setFontSize(entry.options().fontSize - sizeStep);
        text.setScale(std::min(room / text.width(), 1.0));
    }
}

void ChallengeBar::addSkipButton(const Group& label, const Callback& onSkip) {
    auto& button = panel.add<Button>(toolkit, ButtonOptions{.name = "skipButton", .callback = onSkip});
    skipText = toolkit.addText(button.image, texts::skipButtonLabel, {.color = toolkit.theme.menuColor()});
    addFlatInfoBox(toolkit, button.background, {.width = 1.6 * skipText->width(), .height = 1.2 * skipText->height()})
        .setFillColor(plateGrey);

    constexpr double gap = 15;
    // A label 200 wide and a button 80 wide put the button's middle at 100 + 40 + 15 = 155. The
    // touch area reaches 15 further on each side, which fills the gap up to the label.
    button.moveTo({label.width() / 2 + button.width() / 2 + gap, label.y});
    button.addTouchArea(Size{button.width() + 2 * gap, button.height() + 2 * gap});
}

double ChallengeBar::screenBottom() const {
    return toolkit.screen.y + toolkit.screen.height;
}

} // namespace tombrelle
