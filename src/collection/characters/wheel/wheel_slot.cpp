#include "collection/characters/wheel/wheel_slot.hpp"

#include "engine/display/snapshot.hpp"
#include "engine/render/camera.hpp"
#include "gameplay/characters/character_group.hpp"
#include "presentation/buttons/segmented_button.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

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

// Below the top edge, the lock and the caption are gone up to the back arrow's lower edge, and whole a little lower.
constexpr double hiddenNotesBand = 100;
constexpr double fadingNotesBand = 60;

// Before the right edge they fade out quickly, and they are gone before it would cut a letter.
constexpr double rightFadingBand = 16;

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

void addLikeButton(Toolkit& toolkit, Group& caption, double top, const Callback& onLike) {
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
    button.moveTo({button.scaledWidth() / 2, top + 0.15 * button.scaledHeight()});
}

// How far to the right a note reaches on the screen: a wrapped text by its glyphs, not by its box.
double rightmostPoint(const DisplayObject& note) {
    if (const auto* text = dynamic_cast<const Text*>(&note))
        return text->contentInkBounds().xMax;
    if (const auto* group = dynamic_cast<const Group*>(&note)) {
        double rightmost = -std::numeric_limits<double>::infinity();
        for (const auto& child : group->children())
            if (child->isVisible)
                rightmost = std::max(rightmost, rightmostPoint(*child));
        return rightmost;
    }
    return note.contentBounds().xMax;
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
    caption.moveTo(polar(options.angle, locked && data.like ? likeCaptionDistance : captionDistance));
    caption.rotation = options.angle;
    notes.push_back({&caption, caption.alpha});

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
        addLikeButton(toolkit, caption, description.height() + 30, options.onLike);
        caption.anchorChildren = true;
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

void WheelSlot::clearEdges(const Bounds& screen) {
    for (const Note& note : notes) {
        // Its highest point, since a caption reaches up from where it is anchored; the like button's reach for
        // touches counts too, so that it never lies under the back arrow.
        const double depth = note.object->contentBounds().yMin - screen.yMin;
        const double room = screen.xMax - rightmostPoint(*note.object);
        const double share = std::min(std::clamp((depth - hiddenNotesBand) / fadingNotesBand, 0.0, 1.0),
                                      std::clamp(room / rightFadingBand, 0.0, 1.0));
        note.object->alpha = note.alpha * share;
        note.object->isVisible = share > 0;
    }
}

bool WheelSlot::isUnder(Point onScreen) const {
    return platform.localBounds().contains(platform.contentToLocal(onScreen));
}

} // namespace tombrelle
