#pragma once

#include "Core/Event.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Tutorial/TutorialBoardHider.h"

#include <optional>

namespace Norvellan::Game {

// The game's tutorial as the match-3 views ask it: whether a tutorial plays,
// its current step and the board's calls. The only tutorial it knows is the
// one a level carries on its board: at the start of play it starts the
// level's board steps, darkens the board around each step's cells while the
// step waits for the player, and ends the tutorial with the level's last step.
class TutorialController : public LiveInstance<TutorialController> {
public:
    // A step of a tutorial; isM3Type: it is played on the match-3 board.
    struct Step {
        bool isM3Type = false;
    };

    TutorialController() = default;

    // The static instance the UI reaches.
    static TutorialController* instance() { return Instance(); }

    bool IsTutorialPlaying() const { return _currentStep.has_value(); }
    // Shows the current step's elements again (after the quit window's
    // cancel); this build's steps are the board's, shown by its hider.
    void ShowTutorial() { ++_showTutorialCount; }
    // The step that follows the last completed level; no such step on this build.
    void TryShowLastCompletedLevelStep(int levelOrder) { _lastCompletedLevelAsked = levelOrder; }
    int ShowTutorialCount() const { return _showTutorialCount; }
    std::optional<int> LastCompletedLevelAsked() const { return _lastCompletedLevelAsked; }
    const std::optional<Step>& CurrentStep() const { return _currentStep; }
    // Raised when a tutorial ends.
    Engine::Event<> OnTutorialEnd;

    // Starts the board tutorial of the level being played when its round
    // has steps left; false when there is none.
    bool TryShowLevelStartStep(int levelId);
    // The board's mech is ready: the step waiting for it shows.
    void OnM3MechReady();
    // Ends the current board step; the next one shows, or the tutorial ends
    // with the last. Throws std::logic_error "unexpected call!" when the
    // current step is not played on the board.
    void EndM3EngineStepHandler();
    // Hides the board hider until the next step shows.
    void HideTutorialUntilNewStep();
    // The board's round is cleared: its steps end with it.
    void OnM3RoundCleared();

    // A step starts (the tutorial then plays), or the tutorial ends.
    void StartStep(Step step) { _currentStep = step; }
    void EndTutorial();

    const TutorialBoardHider& BoardHider() const { return _boardHider; }

private:
    // Shows the board step when the board's tutorial is ready for it.
    void ShowStep();

    std::optional<Step> _currentStep;
    int _showTutorialCount = 0;
    std::optional<int> _lastCompletedLevelAsked;
    TutorialBoardHider _boardHider;
};

} // namespace Norvellan::Game
