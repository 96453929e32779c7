#include "collection/characters/wheel/wheel_slot.hpp"

#include "engine/display/snapshot.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/characters/character_group.hpp"
#include "presentation/buttons/segmented_button.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace tombrelle {
namespace {

constexpr double lockedAlpha = 0.5;
constexpr Color lockedTextColor = Color::grey(0.58);
constexpr double descriptionWidth = 150;

// How far out from the middle of the platform they stand.
constexpr double captionDistance = 100;
constexpr double likeCaptionDistance = 170; // to the middle of a caption with a like button
constexpr double lockDistance = 130;
constexpr double likeButtonGap = 20; // below the description's box

// Near the back arrow the lock and the caption are gone, and whole a little further off.
constexpr double hiddenNearArrow = 20;
constexpr double fadingNearArrow = 60;

// Before the top and the right edge they fade out quickly, and they are gone before an edge would cut a letter.
constexpr double edgeFadingBand = 16;

// A snapshot is centred on the origin, so it has to reach as far to one side as to the other.
Size sizeAroundOrigin(const Bounds& bounds) {
    return {2 * std::max(-bounds.xMin, bounds.xMax), 2 * std::max(-bounds.yMin, bounds.yMax)};
}

std::unique_ptr<CharacterGroup> makeAvatar(Toolkit& toolkit, const CharacterDefinition& data, bool locked) {
    auto avatar = std::make_unique<CharacterGroup>(
        toolkit, data, CharacterOptions{.charactersScreen = true, .locked = locked, .withoutShadow = locked});
    avatar->startCharacterAnimations(WithParticles::no);
    avatar->moveTo({avatar->y, avatar->x});
    return avatar;
}

std::string descriptionOf(const CharacterDefinition& data, const Language& language) {
    std::string description = data.description.value_or("");
    if (!data.isChallengeReward())
        return description;
    // On a line of its own the number stays on screen when the slot stands level with the wheel's centre, where the
    // caption has least room before the right edge.
    return fmt::format("{}\n{}", language.text(texts::challengeWidgetChallengeLabel), description);
}

// Below the description, by what it draws: its reach for touches goes far up over the texts.
void addLikeButton(Toolkit& toolkit, Group& caption, double below, const Callback& onLike) {
    constexpr double scale = 0.4;
    auto& button =
        caption.add<SegmentedButton>(toolkit, SegmentedOptions{.name = "likeButton",
                                                               .icon = "icon-facebook.png",
                                                               .text = toolkit.language.text(texts::settingsLikeLabel1),
                                                               .fontSize = 50,
                                                               .textPadding = 20,
                                                               .middleOversize = 40,
                                                               .enlargement = Bounds::around({0, -220}, {340, 340}),
                                                               .callback = onLike});
    button.setScale(scale);
    const Bounds drawn = button.drawnBoundsInParent();
    button.moveTo({-drawn.xMin, below + likeButtonGap - drawn.yMin});
}

// Moves the children of a group not yet placed or turned so that the middle of what they draw lies at its origin.
// Anchoring the group on its children would count the like button's invisible reach for touches.
void centreOnWhatItDraws(Group& group) {
    const Point middle = group.drawnBoundsInParent().center();
    for (const auto& child : group.children())
        child->moveTo(child->position() - middle);
}

// How far apart two rectangles are; less than 0 when they overlap.
double separation(const Bounds& a, const Bounds& b) {
    if (a.isNothing() || b.isNothing())
        return std::numeric_limits<double>::infinity();
    const double across = std::max(a.xMin - b.xMax, b.xMin - a.xMax);
    const double down = std::max(a.yMin - b.yMax, b.yMin - a.yMax);
    return across > 0 && down > 0 ? std::hypot(across, down) : std::max(across, down);
}

double shareShown(double room, double hidden, double fading) {
    return std::clamp((room - hidden) / fading, 0.0, 1.0);
}

} // namespace

WheelSlot::WheelSlot(Toolkit& toolkit, const CharacterDefinition& data, const SlotOptions& options)
    : data(data), locked(options.locked), platform(toolkit.addImage(*this, "character-platform.png")) {
    const ChooserColors colors(data);
    moveTo(polar(options.angle, wheelRadius));
    platform.name = fmt::format("character{}", data.id);
    platform.rotation = options.angle + 90;
    platform.setFillColor(colors.platform);

    if (locked && !data.like)
        addLock(toolkit, options.angle);
    if (!locked || data.like || data.isChallengeReward())
        addCaption(toolkit, options, colors);
    addAvatar(toolkit, options);
}

void WheelSlot::addAvatar(Toolkit& toolkit, const SlotOptions& options) {
    const double angle = options.angle;
    if (!locked) {
        heroImg = insert(makeAvatar(toolkit, data, locked));
        heroImg->rotation = angle + 90;
    } else if (data.categoryIdx == CategoryId::secret) {
        toolkit.addImage(*this, "icon-new-arrow.png", {.alpha = lockedAlpha}).rotation = angle;
    } else {
        // As one flat picture, so that its layers do not show through each other.
        auto avatar = makeAvatar(toolkit, data, locked);
        const Size size = sizeAroundOrigin(avatar->localBounds());
        Camera& camera = toolkit.engine.camera;
        std::shared_ptr<Texture>* const target = options.pictureTarget;
        if (target)
            *target = camera.targetFor(size, std::move(*target));
        auto& picture = add<Snapshot>(camera, size, target ? *target : nullptr);
        picture.moveTo(avatar->position());
        picture.rotation = angle + 90;
        picture.alpha = lockedAlpha;
        picture.group().insert(std::move(avatar)).moveTo({});
    }
}

void WheelSlot::addLock(const Toolkit& toolkit, double angle) {
    Image& lockIcon = toolkit.addImage(*this, "icon-lock.png", {.scale = 0.75, .alpha = lockedAlpha});
    lockIcon.moveTo(polar(angle, lockDistance));
    lockIcon.rotation = angle;
    notes.push_back({&lockIcon, lockIcon.alpha});
}

void WheelSlot::addCaption(Toolkit& toolkit, const SlotOptions& options, const ChooserColors& colors) {
    auto& caption = add<Group>();
    notes.push_back({&caption, caption.alpha});
    fillCaption(toolkit, caption, options, colors);
    caption.moveTo(polar(options.angle, locked && data.like ? likeCaptionDistance : captionDistance));
    caption.rotation = options.angle;
}

void WheelSlot::fillCaption(Toolkit& toolkit, Group& caption, const SlotOptions& options,
                            const ChooserColors& colors) const {
    const bool isBelowLock = locked && !data.like;
    if (!isBelowLock)
        toolkit.addText(caption, data.name,
                        {.fontSize = 30, .color = locked ? lockedTextColor : colors.platform, .anchorX = 0});
    if (data.like ? !locked : !data.description)
        return;

    const Text& description = toolkit.addText(caption, descriptionOf(data, toolkit.language),
                                              {.y = isBelowLock ? 45.0 : 20.0,
                                               .fontSize = 22,
                                               .color = locked ? lockedTextColor : colors.description,
                                               .width = descriptionWidth,
                                               .anchorX = 0,
                                               .anchorY = 0});
    if (data.like) {
        addLikeButton(toolkit, caption, description.y + description.height(), options.onLike);
        centreOnWhatItDraws(caption);
    }
}

void WheelSlot::emittParticles() {
    if (heroImg && !std::exchange(isEmitting, true))
        heroImg->emittParticles();
}

void WheelSlot::stopEmitting() {
    if (std::exchange(isEmitting, false))
        heroImg->stopEmitting();
}

void WheelSlot::clearEdges(const Bounds& screen, const Bounds& arrow) {
    for (const Note& note : notes) {
        // By what is drawn: a wrapped text by its glyphs and not by its box, and the like button without its reach
        // for touches, which is invisible.
        const Bounds drawn = note.object->drawnBounds();
        const double share = std::min({shareShown(separation(drawn, arrow), hiddenNearArrow, fadingNearArrow),
                                       shareShown(drawn.yMin - screen.yMin, 0, edgeFadingBand),
                                       shareShown(screen.xMax - drawn.xMax, 0, edgeFadingBand)});
        note.object->alpha = note.alpha * share;
        note.object->isVisible = share > 0;
    }
}

bool WheelSlot::isUnder(Point onScreen) const {
    return platform.localBounds().contains(platform.contentToLocal(onScreen));
}

} // namespace tombrelle
