/*
 * Leads a run from start to game over and on to a revive or the end. The StartGame event enters
 * startGame, and GameOver enters gameOver, which returns the board to its menu look and offers the
 * revive. Accepting it dispatches StartGame again, this time keeping the score. Work that belongs
 * to one phase hangs on sinceStart or sinceGameOver, and clearing these scopes on a change of
 * phase drops what is still pending.
 */
#include "gameplay/board/main_board.hpp"

#include "core/events/analytics_events.hpp"
#include "core/events/board_events.hpp"
#include "core/events/game_network_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "gameplay/board/run_rules.hpp"
#include "gameplay/characters/character_choice.hpp"
#include "presentation/screenshot_capturer.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

using namespace properties;

// The menu is out of the way by then.
constexpr double startDelay = 500;

// The core stays bright behind the final score.
constexpr double coreFadeDelay = 1250;

} // namespace

// The parts get the stored context, not the parameter, which has been moved from. JumpControl
// keeps a reference to it, so the context must outlive the parts and stay where it is.
MainBoard::MainBoard(BoardContext boardContext, Group& sceneView)
    : context(std::move(boardContext)), events(context.toolkit.engine.events), runFlags(context.runFlags),
      random(context.toolkit.engine.random.split()), view(context, sceneView), camera(context, boardState, view),
      tutorial(context.toolkit, context.player, runFlags),
      reviveWidget(context.toolkit, context.player, context.isIncentivizedAvailable),
      score(context, boardState, view, tutorial), stars(context), jumps(context, boardState, view),
      runEnd(context, view), scope(context.toolkit.engine), sinceStart(context.toolkit.engine),
      sinceGameOver(context.toolkit.engine) {
    scope.listen(eventTypeStartGame, [this](const StartGame& start) { startGame(start.afterRevive); });
}

void MainBoard::hostMenu(DisplayObject& menuGroup, const Callback& startTheGame) {
    view.sceneView.insert(menuGroup);
    // On the first launch the player goes straight into a run, without a tap on the menu.
    if (context.player.getValue(keys::firstLaunch))
        startTheGame();
}

void MainBoard::startGame(bool afterRevive) {
    // Drops the return to the menu that gameOver may have scheduled, which would otherwise begin
    // in the middle of the new run.
    sinceStart.clear();
    sinceGameOver.clear();
    // A revive skips this: it goes on with the score, stays marked as used and doesn't count as a
    // new run.
    if (!afterRevive) {
        score.reset();
        reviveWidget.reviveUsed = false;
        context.player.beginRun();
    }
    boardState.jumpsAfterStartOrRevive = 0;
    runFlags.inGame = true;
    runFlags.gameOver = false;
    // Holds the rings until JumpControl's first jump; in the tutorial that jump leaves the flag
    // alone.
    runFlags.disableRingShrinking = true;
    context.menuFlags.mainMenuShown = false;

    // Takes the score, so it must come after the reset above.
    view.field.restartPlatforms(boardState.currentScore);
    createHero();
    // The new hero was just added to the same group on top of both. The score goes last and so
    // lies over the core.
    view.core.toFront();
    view.scoreText.toFront();
    boardState.hero->startGame();
    context.screenshotCapturer.startCapturing(
        view.boardGroup, [this] { return getCaptureRect(); }, /*noTimer=*/true);
    tutorial.init();
    events.dispatch(eventTypeSetPlatformsAlpha, {.alpha = 1, .time = platformsInMenuAlphaSwitchFullTime});
    view.fadeScoreIn();

    sinceStart.listen(eventTypeGameOver, [this] { gameOver(); });
    // Hangs on sinceStart, so a game over within the delay keeps touches off and the camera still.
    sinceStart.after(startDelay, [this] {
        events.dispatch(eventTypeEnableBoardTouch);
        camera.follow();
    });
}

void MainBoard::createHero() {
    // A one-time character overrides the random setting, so such a run is reported as not random.
    const bool isRandom =
        context.player.getValue(keys::randomCharacterChosen) && !context.characterSelection.oneTimeCharacter;
    const CharacterDefinition& character = chooseCharacterForRun(context.player, context.characterSelection, random);

    // The last run's hero has stayed until now, as the camera and the capture still read it; it
    // must go before the handle is overwritten.
    boardState.hero.remove();
    boardState.hero = view.boardGroup.add<Hero>(context.toolkit, runFlags, character,
                                                HeroStage{.origin = view.field.position(),
                                                          .scale = BoardView::platformsScale,
                                                          .particlesGroup = view.particlesGroup,
                                                          .sceneView = view.sceneView});
    view.field.placeHeroAtStart(character);
    events.dispatch(eventTypeGameStarted, {.character = character.id, .randomCharacter = isRandom});
}

// Handed to the capturer as a callback, so the band is worked out from where the hero is when
// asked. It needs a hero to exist, which is why capturing starts after createHero.
Bounds MainBoard::getCaptureRect() const {
    const Hero& hero = *boardState.hero;
    return captureBand(hero.getPosition().y, view.scoreText.localToContent().y, hero.distanceY,
                       context.toolkit.screen.center.y);
}

void MainBoard::gameOver() {
    // Comes first, so that a second game over event isn't answered and the start delay can't turn
    // touches back on.
    sinceStart.clear();
    events.dispatch(eventTypeDisableBoardTouch);
    jumps.stop();
    // From here on JumpControl ignores the end of a reposition.
    runFlags.gameOver = true;
    runFlags.duringFF = false;
    runFlags.disableRingShrinking = false;

    tutorial.hideHand();
    view.flashAndShakeScreen();
    context.screenshotCapturer.stopCapturing();
    tryToSaveBestScore();
    events.dispatch(eventTypeSoundGameOverShatter);
    events.dispatch(finishAllPowerups);
    animateBoardToMenuState();
    offerReviveOrEndRun();
}

void MainBoard::tryToSaveBestScore() {
    context.player.recordFall(boardState.currentScore);
    // Only in memory at this point; offerReviveOrEndRun asks for the write when it shows an offer.
    context.player.setValue(keys::previousScore, boardState.currentScore, doNotWriteToFile);
    events.dispatch(saveHighScoreLeaderBoardEvent, {.value = boardState.currentScore});
}

void MainBoard::animateBoardToMenuState() {
    // The camera has to let go first, or its next frame would undo the way back to the menu's
    // framing.
    camera.stop();
    events.dispatch(
        eventTypeSetPlatformsAlpha,
        {.alpha = platformsInMenuAlpha, .time = platformsInMenuAlphaSwitchFullTime, .coreDelay = coreFadeDelay});
    view.field.inMenuModeStart();
    sinceGameOver.after(gameOverFastForwardDelay, [this] {
        view.field.inMenuModeAnimationStart();
        camera.returnToMenuFraming();
    });
}

void MainBoard::offerReviveOrEndRun() {
    // One callback serves both ways out: called at once when no offer is made, or by the widget
    // when the player declines.
    const Callback endRun = sinceGameOver.guard([this] { runEnd.endRun(boardState.currentScore); });
    const ReviveVerdict verdict = reviveWidget.isRevivePossible(boardState.currentScore);
    if (!verdict.possible || context.challengeFlags.justAutoskippedChallenge) {
        endRun();
        return;
    }
    // Resumed in revive, when the offer is accepted.
    events.dispatch(eventTypePauseGameplayMusic);
    reviveWidget.show({.score = boardState.currentScore,
                       .verdict = verdict,
                       .reviveCallback = sinceGameOver.guard([this](RevivePayment payment) { revive(payment); }),
                       .afterNoRevive = endRun});
    // The run so far is written while the offer waits, as the end of a run writes it: a game lost meanwhile keeps it.
    context.player.flushNextFrame();
}

void MainBoard::revive(RevivePayment payment) {
    events.dispatch(eventTypeResumeGameplayMusic);
    if (payment == RevivePayment::stars) {
        // The stars must be taken before the write is asked for, or the old balance could reach
        // the disk.
        stars.payForRevive();
        events.dispatch(eventTypeGAReviveUsed, {.option = "stars"});
        context.player.flushNextFrame(); // the balance on disk never holds stars that were spent
    } else {
        events.dispatch(eventTypeGAReviveUsed, {.option = "video"});
        events.dispatch(eventTypeGAReviveVideo);
    }
    // Comes last, since startGame clears sinceGameOver, the scope this callback was made from.
    events.dispatch(eventTypeStartGame, {.afterRevive = true});
}

} // namespace tombrelle
