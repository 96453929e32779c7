// What modules of different layers need to know about each other while the game runs. None of it is saved.
#pragma once

#include "core/definitions/powerup_id.hpp"
#include "core/language/language_text.hpp"

#include <optional>

namespace tombrelle {

struct CharacterDefinition;

struct RunFlags {
    bool inGame = false;   // until the end-of-run steps have finished
    bool gameOver = false; // since the last start or revive
    bool tutorial = false;

    bool disableRingShrinking = false;
    bool duringFF = false;
    bool duringGameOverFF = false;
    bool duringCloserGameOverFF = false;

    std::optional<PowerupId> activePowerup;
    bool powerupJustActivated = false; // while the landing that took it is being handled
    bool boosterActivated = false;
    std::optional<int> boosterPowerupRunning; // the ring on which it ends
    bool slowMotion = false;
    bool starsEeverywhereee = false;
    bool scoreMultiplicate = false;
};

struct MenuFlags {
    bool mainMenuShown = false; // with nothing above it
    bool menuAnimationInProgress = false;
    bool notInMenu = false;
    bool mainMenuDisplayedAfterLaunch = true;
    bool dailyRewardScreenShown = false;
    bool dailyDisabled = false;
    bool crossPromoClicked = false;
};

struct ChallengeFlags {
    bool challengeCompleted = false; // since the last run began
    bool showChallengeReward = false;
    bool exploited = false;                      // a restart cut a one-run challenge short
    bool challengeCompletedPopupShown = false;   // a completion waits for its card
    bool challengeCompletedWidgetInGame = false; // the strip is on the screen
    bool regenerateChallengesBar = false;
    std::optional<LanguageText> justAutoskippedChallenge; // describes the challenge completed just before the skip
};

struct ServiceFlags {
    // The publisher's ad is offered only around the first runs of a launch.
    static constexpr int gamesWithMoxburyAd = 2;

    bool IAP_CAN_BE_USED = false; // the board is open
    bool androidRestoringPurchases = false;
    bool cpsInitialized = false;
    int gamesUntilMoxburyAdDisabled = gamesWithMoxburyAd;
    bool moxburyAddShown = false;
    bool moxburyAdsClosed = false;
};

struct AudioFlags {
    bool otherAudioIsPlaying = false;
};

struct CharacterSelection {
    const CharacterDefinition* selectedCharacterData = nullptr;
    const CharacterDefinition* oneTimeCharacter = nullptr; // just won, and played once instead of a random one
};

} // namespace tombrelle
