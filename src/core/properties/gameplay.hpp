// The tuning of a run. Times are milliseconds, angles degrees, and a radius is the negative y of a piece at the top.
#pragma once

#include "core/properties/interface.hpp"
#include "engine/loop/game_time.hpp"

namespace tombrelle::properties {

// The rings. Below a base of 1.29 they would overlap.
inline constexpr double ringDistancePowerBase = 1.36;
inline constexpr double minimumRingSize = -200;
inline constexpr double finalYPosition = -120;
inline constexpr int defaultRingsAmount = 8;
inline constexpr int maximumRingsAmount = 10;
inline constexpr int minimumRingsOutsideHeroAmount = 5;
inline constexpr double coreCircleScaleValue = 0.75;
inline constexpr int scoreIndicatorsAmount = 3;

// How much of a ring is pieces: a wave between the two angles, which moves by the interval with every point.
inline constexpr double startingAngleToFill = 250;
inline constexpr double minimumAngleToFill = 170;
inline constexpr double angleIntervalEveryScore = 4;
inline constexpr double angleToFillTolerance = 10;

// Turning, in degrees per second. The fade values and the reduction multiply the time of a turn.
inline constexpr double rotationStartValue = 30;
inline constexpr double rotationReductionPerScoreValue = 0.5;
inline constexpr double rotationMaximalValue = 80;
inline constexpr int rotationRandomOffsetValue = 5;
inline constexpr double platformsInMenuSlowDownFadeValue = 3;
inline constexpr double platformsInMenuSlowDownFadeTime = 500;
inline constexpr double platformsInMenuSlowDownFadeDelay = 200;
inline constexpr double platformsAfterBoosterSpeedUpFadeValue = 2;
inline constexpr double platformsAfterBoosterSlowDownFadeTime = 700;
inline constexpr double slowmotionRotationReduction = 1.8;
inline constexpr double platformsSlowmotionFadeTime = 500;
inline constexpr double platformsSlowmotionFadeDelay = 0;

// Sinking: within the shrink time the inner ring's radius falls to the shrink value's share of itself.
inline constexpr double shrinkTime = 2000;
inline constexpr double shrinkStartValue = 0.735;
inline constexpr double shrinkReductionPerScoreValue = 0.003;
inline constexpr double shrinkMinimalValue = 0.5;
inline constexpr double inMenuTimeModification = 3;
inline constexpr double finalShrinkTime = 600;
inline constexpr double finalShrinkTimeMultiplier = 1.5;

// The field catches up with a hero who is far ahead, and rushes back into the core after a game over.
inline constexpr double fastForwardStartRingNumber = 1.4;
inline constexpr double fastForwardStopRingNumber = 1.1;
inline constexpr double fastForwardTimeReduction = 0.25;
inline constexpr double gameOverFastForwardDelay = 300;
inline constexpr double gameOverFastForwardTimeReduction = 0.125;
inline constexpr double gameOverCloserFastForwardTimeReduction = 0.2;
inline constexpr double fastForwardDuringGameOverCloserStartRingNumber = 2;
inline constexpr double finalizeBoardInnerRingMinimalNumber = 1;

// The hero.
inline constexpr int heroStartRing = 3;
inline constexpr double heroJumpTime = 150;
inline constexpr double heroStartGameAnimTime = 400;
inline constexpr double heroGameOverFallTime = 200;

// The camera. An edge is the hero's distance from the core, as a share of half the screen's width.
inline constexpr double cameraCloseToCorePlacementEdge = 0.85;
inline constexpr double cameraFarFromCorePlacementEdge = 0.95;
inline constexpr double cameraCloseToCoreScaleParameter = 0.85;
inline constexpr double cameraFarFromCoreScaleParameter = 0.95;
inline constexpr double cameraCloseToCoreMaxScale = 1.4;
inline constexpr double cameraScaleInnerTime = 350;
inline constexpr double cameraScaleTime = 220;
inline constexpr double cameraMoveInnerTime = 550;
inline constexpr double cameraMoveTime = 350;
inline constexpr double closeToCoreMinDistance = 150;
inline constexpr double closeToCoreMaxDistance = 230;
inline constexpr double fastJumpScaleTimeVar = -60;

// Power-ups.
inline constexpr double boosterPowerupFirstStepTimer = 550;
inline constexpr double boosterPowerupHeroJumpDelay = 100;
inline constexpr double boosterPowerupStepDelay = 70;
inline constexpr double boosterPowerupStepTimer = 450;
inline constexpr double turnOffLastSlowmotionStepTime = 1200;
inline constexpr double scoreMultiplierHueDuration = 24000;

// The end of a run.
inline constexpr double boardGameOverFallTime = 1100;
inline constexpr int gameoversCountToIntrestitialAdShow = 5;

// Development switches, all off in a playable game. `forceBooster` is a power-up's id, or 0.
inline constexpr bool debugTextsOnBoard = false;
inline constexpr bool debugDisableRingShrinking = false;
inline constexpr bool debugDisableRingRotation = false;
inline constexpr bool debugDisableRingChangeDirection = false;
inline constexpr bool debugEnableWholeFilledRings = false;
inline constexpr int forceBooster = 0;

static_assert(rotationStartValue > rotationRandomOffsetValue, "every ring has to turn");
static_assert(platformsInMenuSlowDownFadeValue > 1 && slowmotionRotationReduction > 1 && inMenuTimeModification > 1,
              "these multiply a time");
static_assert(0 < shrinkMinimalValue && shrinkMinimalValue <= shrinkStartValue && shrinkStartValue < 1);
static_assert(boardGameOverFallTime >= 1000);

// The booster must always find its piece. Each jump leaves its ring more time than the one before, so that the first
// jump decides for a booster of any length.
static_assert(boosterPowerupFirstStepTimer > heroJumpTime + frameTime, "the hero lands before the booster starts");
static_assert(boosterPowerupHeroJumpDelay + heroJumpTime >= boosterPowerupStepDelay);
static_assert(boosterPowerupFirstStepTimer + boosterPowerupHeroJumpDelay >=
              2 * boosterPowerupStepDelay + boosterPowerupStepTimer + frameTime);

// A ring built during the booster lies at least `minimumRingsOutsideHeroAmount` jumps ahead of the hero. It starts
// turning two step delays after it is built at the latest; one built with the landing on the pickup waits for every
// ring already on the way, at most one for each ring of the field.
static_assert(2 * boosterPowerupStepDelay + boosterPowerupStepTimer + frameTime <=
                  minimumRingsOutsideHeroAmount * (boosterPowerupHeroJumpDelay + heroJumpTime),
              "a ring built during the booster is in place before the hero arrives");
static_assert((maximumRingsAmount + 1) * boosterPowerupStepDelay + boosterPowerupStepTimer + frameTime <=
                  boosterPowerupFirstStepTimer + minimumRingsOutsideHeroAmount * boosterPowerupHeroJumpDelay +
                      (minimumRingsOutsideHeroAmount - 1) * heroJumpTime,
              "a ring built with the pickup is in place before the hero arrives");

} // namespace tombrelle::properties
