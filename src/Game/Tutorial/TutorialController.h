#pragma once

#include "Core/Event.h"
#include "Game/Scenes/Match3/LiveInstance.h"

#include <optional>

namespace Norvellan::Game {

// The game's tutorial as the match-3 views ask it: whether a tutorial plays,
// its current step and the board's calls. This one has no steps of its own
// yet: no level starts a step, so none plays, and the board's calls find
// nothing to show or end.
class TutorialController : public LiveInstance<TutorialController> {
public:
    // A step of a tutorial; isM3Type: it is played on the match-3 board.
    struct Step {
        bool isM3Type = false;
    };

    TutorialController() = default;

    bool IsTutorialPlaying() const { return _currentStep.has_value(); }
    const std::optional<Step>& CurrentStep() const { return _currentStep; }
    // Raised when a tutorial ends.
    Engine::Event<> OnTutorialEnd;

    // Starts the step defined for the start of that level; false when there
    // is none.
    bool TryShowLevelStartStep(int levelId);
    // The board's mech is ready: the step waiting for it shows.
    void OnM3MechReady();
    // Ends the current board step. Throws std::logic_error "unexpected call!"
    // when the current step is not played on the board.
    void EndM3EngineStepHandler();
    // Stops the step's time-out and hides the board hider and the bubble.
    void HideTutorialUntilNewStep();

    // A step starts (the tutorial then plays), or the tutorial ends.
    void StartStep(Step step) { _currentStep = step; }
    void EndTutorial();

private:
    std::optional<Step> _currentStep;
};

} // namespace Norvellan::Game
