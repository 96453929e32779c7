// The menu's good news that the stars are enough for a new character. A tap opens the draw.
#pragma once

#include "collection/characters/draw/character_unlock_machine.hpp"
#include "presentation/buttons/good_news_button.hpp"

namespace tombrelle {

class CharacterUnlockWidget : public GoodNewsButton {
public:
    // `showCallback` runs just before the draw opens.
    CharacterUnlockWidget(const DrawNeeds& needs, Callback showCallback, DrawOptions options);

    // Swells first, or shrinks first, and then beats between the two.
    void animate() override;
    void animate(bool shrinkFirst);
    void stopAnimation() override;

private:
    Scope& pulsing = makeScope();
};

} // namespace tombrelle
