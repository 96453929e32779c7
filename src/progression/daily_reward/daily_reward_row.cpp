/*
 * Lays out one day as a coloured strip with the day's number, the reward in the middle and a
 * corner for marks and labels. What has to look dim sits in `face`, whose alpha is lowered for
 * days to come and for an unclaimed today. The two animate methods both start with lightUp(),
 * which brings `face` to full strength, and add their own show to it. Each calls its onEnded once,
 * when both parts are over.
 */
#include "progression/daily_reward/daily_reward_row.hpp"

#include "core/events/collection_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/properties/rewards.hpp"
#include "gameplay/characters/character_group.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/motion/moves.hpp"
#include "presentation/stars/reward_particles.hpp"
#include "presentation/toolkit.hpp"

#include <cmath>

namespace tombrelle {
namespace {

constexpr Color ink = Color::black();
constexpr double stripShare = 0.22;
constexpr double cornerWidth = 124; // for the marks and labels at the right end
constexpr double rewardX = -4;      // the middle of what the strip and the corner leave
constexpr double raisedMarkY = -14;
constexpr double todayLabelY = 30;
constexpr double secretLabelY = 48;
constexpr double fadedAlpha = 0.5;

constexpr double claimTime = 1000;
constexpr double stampSoundTime = 800;
constexpr double revealTime = 1000;

} // namespace

DailyRewardRow::DailyRewardRow(Toolkit& toolkit, const DailyRewardDay& entry, const Look& look)
    : Actor(toolkit.engine), bg(add<Rectangle>(look.size)), toolkit(toolkit), look(look), face(add<Group>()) {
    name = "dailyRewardRow" + std::to_string(look.dayNumber);
    addDay();
    if (entry.reward)
        addStars(*entry.reward);
    else
        addSecret();
    // `face` was added before the strip that addDay() puts on the row, and would otherwise lie
    // beneath it.
    face.toFront();

    if (entry.granted) {
        // Only a day of stars claimed today gets the label. Its check mark is raised to make room
        // below; in the other cases the mark stands in the middle.
        const bool withLabel = look.daysAhead == 0 && !entry.isSecretCharacter();
        addCheckMark(withLabel);
        if (withLabel)
            addCornerLabel(true, todayLabelY);
        // The arrow stands at the same x as the check mark, so the two would overlap.
        if (entry.isSecretCharacter())
            rewardImage->isVisible = false;
    } else if (look.daysAhead == 1) {
        // Put into `face` so that it is dimmed with the rest. On the secret day it goes lower,
        // below the arrow that addSecret() has raised for it.
        face.insert(addCornerLabel(false, entry.isSecretCharacter() ? secretLabelY : 0));
    }
    // Past days stay bright, whether they were claimed or not.
    if (look.daysAhead > 0 || (look.daysAhead == 0 && !entry.granted))
        face.alpha = fadedAlpha;
}

void DailyRewardRow::addDay() {
    const auto [width, height] = look.size;
    // The strip's middle, measured from the middle of the row. A row 500 wide has a strip of 110,
    // centred at -195, which reaches from the left edge at -250 to -140.
    const double stripX = -(1 - stripShare) * width / 2;
    add<Rectangle>(Size{stripShare * width, height}, look.stripColor).x = stripX;

    const bool isLast = look.dayNumber == properties::dailyRewardsDaysCount;
    // The size comes from the language's own options, so that the last day grows in proportion: 32
    // becomes 44, rounded down from 44.8.
    const double labelSize = toolkit.language[texts::dailyRewardsScreenDayLabel].options().fontSize;
    toolkit.addText(face, texts::dailyRewardsScreenDayLabel,
                    {.x = stripX,
                     .y = -0.32 * height,
                     .fontSize = isLast ? std::floor(1.4 * labelSize) : labelSize,
                     .color = ink,
                     .maxWidth = 0.9 * stripShare * width});
    toolkit.addText(face, std::to_string(look.dayNumber),
                    {.x = stripX, .y = 0.1 * height, .fontSize = isLast ? 100 : 80, .color = ink});
}

// The count and its star beat as one, so that they never run into each other.
void DailyRewardRow::addStars(int amount) {
    constexpr double gap = 12;
    auto& pair = face.add<Group>();
    pair.x = rewardX;
    Text& number = toolkit.addText(pair, std::to_string(amount), {.y = -2, .fontSize = 50, .color = ink});
    Image& star = toolkit.addImage(pair, "icon-star.png", {.scale = 0.8, .color = properties::defaultDarkColor});
    // Centres the two as a pair. A count 50 wide and a star 40 wide stand at -26 and 31, so they
    // reach from -51 to 51 with 12 between them. The scaled widths are needed because the star is
    // drawn at 0.8.
    number.x = -(star.scaledWidth() + gap) / 2;
    star.x = (number.scaledWidth() + gap) / 2;
    rewardText = pair;
    rewardImage = star;
}

void DailyRewardRow::addSecret() {
    rewardText = toolkit.addText(face, texts::dailyRewardsScreenSecretCharacterLabel,
                                 {.x = rewardX, .color = ink, .width = look.size.width / 2, .align = Align::center});
    rewardImage = toolkit.addImage(
        face, "icon-new-arrow.png",
        {.x = markX(), .y = look.daysAhead == 1 ? raisedMarkY : 0, .color = properties::defaultDarkColor});
}

Image& DailyRewardRow::addCheckMark(bool withLabelBelow) {
    return toolkit.addImage(*this, "icon-checkmark.png",
                            {.x = markX(), .y = withLabelBelow ? raisedMarkY : 0, .color = ink});
}

DisplayObject& DailyRewardRow::addCornerLabel(bool isToday, double labelY) {
    return toolkit.addText(*this,
                           isToday ? texts::dailyRewardsScreenTodayLabel : texts::dailyRewardsScreenTomorrowLabel,
                           {.x = markX(), .y = labelY, .color = ink, .maxWidth = 0.9 * cornerWidth});
}

double DailyRewardRow::markX() const {
    // The middle of the right corner, moved 6 to the left. For a row 500 wide this is 188 - 6 =
    // 182.
    return (look.size.width - cornerWidth) / 2 - 6;
}

void DailyRewardRow::lightUp(Callback onEnded) {
    constexpr Pulse beat{.to = 1.2, .back = 0.8, .time = 250, .ease = Ease::outSine, .easeBack = Ease::inSine};
    pulse(scope, *rewardText, beat);
    // A star already beats with the group it shares with its count, and a pulse of its own would
    // multiply the two. The secret day's arrow lies beside its text and needs one.
    if (rewardImage->parent() != rewardText.get())
        pulse(scope, *rewardImage, beat);
    scope.transition(face, {.alpha = 1, .time = claimTime, .ease = Ease::inCirc, .onComplete = std::move(onEnded)});
}

void DailyRewardRow::animateStarsReward(Callback onEnded) {
    // Waits for two reports, one from lightUp() and one from moveTogether(). If a part is added or
    // dropped, the number has to follow, or onEnded comes early or never.
    const Callback partEnded = afterAll(2, std::move(onEnded));
    lightUp(partEnded);

    // The mark comes down on the row like a stamp.
    Image& mark = addCheckMark(true);
    DisplayObject& label = addCornerLabel(true, todayLabelY);
    mark.setScale(10);
    mark.alpha = label.alpha = 0;
    // Sent when the mark has landed. The star's place is turned into content coordinates first,
    // since the listener knows nothing of this row.
    const auto emitConfetti = [this] {
        const Point star = rewardImage->localToContent();
        events.dispatch(eventTypeEmitConffettiParticlesForDailyRewardScreen, {.x = star.x, .y = star.y});
    };
    scope.after(stampSoundTime, [this] { events.dispatch(eventTypeSoundComplete3); });
    // The mark has two moves because size and alpha follow different curves: it bounces in size
    // but fades in evenly, without flickering.
    moveTogether(scope,
                 {{mark, {.scale = 1, .time = claimTime, .ease = Ease::outBounce, .onComplete = emitConfetti}},
                  {mark, {.alpha = 1, .time = claimTime, .ease = Ease::inCirc}},
                  {label, {.alpha = 1, .time = claimTime, .ease = Ease::inCirc}}},
                 partEnded);
}

void DailyRewardRow::animateSecretReward(std::function<const CharacterDefinition&()> winCharacter, Callback onEnded) {
    const Callback partEnded = afterAll(2, std::move(onEnded));
    lightUp(partEnded);

    const Point rest = rewardImage->position();
    // Shaking has a scope of its own, so that clearing it ends the delay and the jumps but leaves
    // the pulse and the timers in `scope` alone.
    shaking.after(properties::shakeTimerDelay, [this, rest] { shake(rest); });
    scope.after(properties::dailyRewardSecretCharacterShakeTime,
                [this, rest, partEnded, winCharacter = std::move(winCharacter)] {
                    shaking.clear();
                    // Back to rest before the reveal, which places the character where the image
                    // stands at that moment.
                    rewardImage->moveTo(rest);
                    reveal(winCharacter());
                    scope.after(revealTime, partEnded);
                });
}

void DailyRewardRow::shake(Point rest) {
    constexpr int jumpsPerRest = 9;
    constexpr int reach = 14;
    constexpr Point corner{-4, -18};
    shaking.every(properties::shortShakeTimerDelay,
                  [this, rest, corner, random = toolkit.engine.random.split(), jumps = 0]() mutable {
                      // Each jump starts from the resting place, so the offsets never add up.
                      // Ticks 9, 18, 27 and so on leave the image at rest, which breaks the
                      // shaking into bursts.
                      rewardImage->moveTo(rest);
                      if (++jumps % jumpsPerRest == 0)
                          return;
                      rewardImage->x += corner.x + random.upTo(reach);
                      rewardImage->y += corner.y + random.upTo(reach);
                  });
}

void DailyRewardRow::reveal(const CharacterDefinition& character) {
    auto& stand = add<Group>();
    // Read before the image is removed below. The clip is given in the stand's own coordinates,
    // hence the minus sign: with the stand at x 182 in a row 500 wide, it reaches from -432 to 68,
    // which is just the row.
    stand.moveTo(rewardImage->position());
    // What the character sheds, such as rain, stays in its row and off the footer below.
    stand.clip = Bounds::around(-stand.position(), look.size);
    rewardImage.remove();
    stand.add<CharacterGroup>(toolkit, character, CharacterOptions{.withoutShadow = true}).startCharacterAnimations();
    emittRewardParticles(toolkit, stand.localToContent());
}

} // namespace tombrelle
