// The card after a run: it shows the completed challenge, slides over to the next one and leaves. Taps hurry it on.
#pragma once

#include "core/language/language_text.hpp"
#include "engine/display/actor.hpp"

#include <array>

namespace tombrelle {

class Toolkit;

struct CardPage {
    std::string_view icon;
    TextKey heading;
    std::string number;
    LanguageText description;
};

class ChallengeCard : public Actor {
public:
    // Starts moving at once. It asks for its second page when it has arrived, and removes itself before `onGone`.
    ChallengeCard(Toolkit& toolkit, const CardPage& completed, std::function<CardPage()> turnPage, Callback onGone);

private:
    using PageParts = std::array<Handle<DisplayObject>, 3>;

    PageParts addPage(const CardPage& page);
    void update(const CardPage& next);
    void performMoveOutTransitions(bool instant);
    void rest();
    void leave();

    Toolkit& toolkit;
    Callback onGone;
    Callback onTap; // empty while taps do nothing
    Group& card;
    PageParts oldPage;
    PageParts newPage;
    Scope& step = makeScope(); // what a tap cuts short
};

} // namespace tombrelle
