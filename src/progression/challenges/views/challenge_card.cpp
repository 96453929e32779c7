/*
 * Plays the card as a chain in which each stage starts the next: arrival, the change of pages, a
 * rest and the exit. What a tap does is held in one callback that the stages set and empty as they
 * go. Whatever a tap may cut short runs in the step scope, while arrival and exit run in the
 * actor's own and cannot be hurried.
 */
#include "progression/challenges/views/challenge_card.hpp"

#include "core/properties/challenges.hpp"
#include "presentation/motion/moves.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/strip.hpp"
#include "progression/challenges/views/challenge_wording.hpp"

namespace tombrelle {
namespace {

constexpr double cardHeight = 195;
constexpr double iconY = -48;
constexpr double iconScale = 0.8;
constexpr double headingY = 20;
constexpr double cardTextY = 66;

constexpr double arrivalDelay = 400;
constexpr double arrivalTime = 250;
constexpr double readingTime = 500;
constexpr double partStep = 300;
constexpr double partTime = 500;
constexpr double exitTime = 500;

} // namespace

ChallengeCard::ChallengeCard(Toolkit& toolkit, const CardPage& completed, std::function<CardPage()> turnPage,
                             Callback onGone)
    : Actor(toolkit.engine), toolkit(toolkit), onGone(std::move(onGone)), card(add<Group>()) {
    const Screen& screen = toolkit.screen;
    card.name = "challengeCard";
    card.add<Strip>(toolkit, cardHeight, Strip::Lines::both);
    card.moveTo({screen.center.x, screen.y - card.height() / 2});
    oldPage = addPage(completed);

    Rectangle& touchArea = toolkit.addBackdrop(*this, Color::black());
    // Not drawn, but still there to take the taps.
    touchArea.isVisible = false;
    touchArea.isHitTestable = true;
    scope.onTouch(touchArea, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            callIfSet(onTap);
        return true;
    });

    // onTap is still empty during the arrival, so taps have no effect until update has set it. A
    // banner of height 100 puts the card 25 above the middle.
    scope.transition(card, {.y = screen.center.y - toolkit.bannerRoom.height() / 4,
                            .time = arrivalTime,
                            .delay = arrivalDelay,
                            .ease = Ease::outCirc,
                            .onComplete = [this, turnPage = std::move(turnPage)] { update(turnPage()); }});
}

// Icon, heading and description are added in this order, which is also the order in which they
// later slide.
ChallengeCard::PageParts ChallengeCard::addPage(const CardPage& page) {
    constexpr Color ink = Color::black();
    LanguageText heading = toolkit.language[page.heading];
    heading.text += " " + page.number;
    const LanguageText description = inStyleOf(page.description, toolkit.language[texts::challengesCompleteWidget]);
    const double width = toolkit.screen.width;
    return {toolkit.addImage(card, page.icon, {.y = iconY, .scale = iconScale, .color = ink}),
            toolkit.addText(card, heading, {.y = headingY, .color = ink, .maxWidth = 0.95 * width}),
            toolkit.addText(card, description, {.y = cardTextY, .color = ink, .maxWidth = 0.78 * width})};
}

void ChallengeCard::update(const CardPage& next) {
    newPage = addPage(next);
    // On a screen 1000 wide a part 200 wide starts at -600, its right edge exactly at the screen's
    // left side.
    for (const auto& part : newPage)
        part->x = -(toolkit.screen.width + part->scaledWidth()) / 2;
    // A tap during the reading time starts the same moves again without that delay.
    onTap = [this] { performMoveOutTransitions(true); };
    performMoveOutTransitions(false);
}

void ChallengeCard::performMoveOutTransitions(bool instant) {
    std::vector<Move> moves;
    const auto movePage = [&](const PageParts& page, double goalX, Ease ease) {
        for (const auto& part : page) {
            // The six parts share one count: untouched, they start at 500, 800 and so on up to
            // 2000, and the last arrives at 2500. After a tap all of this comes 500 earlier,
            // counted from the tap.
            const double delay = (instant ? 0 : readingTime) + partStep * static_cast<double>(moves.size());
            moves.push_back({part, {.x = goalX, .time = partTime, .delay = delay, .ease = ease}});
        }
    };
    movePage(oldPage, toolkit.screen.width, Ease::inQuad);
    movePage(newPage, 0, Ease::outQuad);
    // Once the first part is moving, taps do nothing until rest, so the moves cannot start over
    // halfway.
    moves.front().motion.onStart = [this] { onTap = {}; };

    // Drops the moves still waiting from the first call, or a tap would leave each part with two.
    step.clear();
    moveTogether(step, std::move(moves), [this] { rest(); });
}

void ChallengeCard::rest() {
    onTap = [this] { leave(); };
    step.after(properties::challengeWidgetCompleteSecondFreeze, [this] { leave(); });
}

void ChallengeCard::leave() {
    // Tap and timer both lead here; emptying the one and clearing the other keeps the exit from
    // starting twice.
    onTap = {};
    step.clear();
    const auto end = [this] {
        removeSelf();
        // Moved out, since copying what the run's end hands over would allocate in a frame that is otherwise still.
        if (const Callback gone = std::exchange(onGone, {}))
            gone();
    };
    scope.transition(card, {.y = toolkit.screen.y + toolkit.screen.height + card.height() / 2,
                            .time = exitTime,
                            .ease = Ease::inQuad,
                            .onComplete = end});
}

} // namespace tombrelle
