// One character on the wheel: its platform, its avatar, and beside them its name or how it is won.
#pragma once

#include "collection/characters/chooser_colors.hpp"
#include "engine/display/group.hpp"
#include "engine/loop/callback.hpp"

namespace tombrelle {

class CharacterGroup;
class Texture;
class Toolkit;

inline constexpr double wheelRadius = 650;

struct SlotOptions {
    double angle = 0; // on the wheel
    bool locked = false;
    Callback onLike;
    // Where the wheel keeps the texture of a locked avatar's picture from one character to the next. With it, the
    // texture is ready when the slot is built, and the frame in which the slot turns into sight makes nothing.
    std::shared_ptr<Texture>* pictureTarget = nullptr;
};

class WheelSlot : public Group {
public:
    WheelSlot(Toolkit& toolkit, const CharacterDefinition& data, const SlotOptions& options);

    const CharacterDefinition& data;
    const bool locked;

    // Only an owned character has particles.
    void emittParticles();
    void stopEmitting();

    // Whether a point of the screen lies on the platform.
    bool isUnder(Point onScreen) const;

    // Fades the lock and the caption out as they turn up to the back arrow (given as it is drawn on the screen), so
    // that none lies under it where a wide screen shows the top of the wheel, and as they turn out to the top or the
    // right edge, which would cut a long caption off where a narrow screen shows the slots below the pointer.
    void clearEdges(const Bounds& screen, const Bounds& arrow = Bounds::nothing());

private:
    void addAvatar(Toolkit& toolkit, const SlotOptions& options);
    void addCaption(Toolkit& toolkit, const SlotOptions& options, const ChooserColors& colors);
    void fillCaption(Toolkit& toolkit, Group& caption, const SlotOptions& options, const ChooserColors& colors) const;
    void addLock(const Toolkit& toolkit, double angle);

    struct Note {
        DisplayObject* object;
        double alpha;
    };

    DisplayObject& platform;
    std::vector<Note> notes; // the lock and the caption
    Handle<CharacterGroup> heroImg;
    bool isEmitting = false;
};

} // namespace tombrelle
