// What the board needs from the rest of the game.
#pragma once

#include "engine/loop/callback.hpp"
#include "gameplay/rings/field_context.hpp"

namespace tombrelle {

class ScreenshotCapturer;
struct ChallengeFlags;
struct CharacterSelection;
struct MenuFlags;

struct BoardContext : FieldContext {
    MenuFlags& menuFlags;
    const ChallengeFlags& challengeFlags;
    CharacterSelection& characterSelection;
    ScreenshotCapturer& screenshotCapturer;
    std::function<bool()> isInterstitialAvailable;
    std::function<bool()> isIncentivizedAvailable;
};

} // namespace tombrelle
