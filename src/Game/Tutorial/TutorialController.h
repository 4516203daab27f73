#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// The tutorial as the match-3 board asks after it: whether a tutorial plays
// and whether its current step is one played on the board. Until the
// tutorial's steps exist nothing starts one, so no tutorial plays; the
// newest live controller is Instance.
class TutorialController : public LiveInstance<TutorialController> {
public:
    struct Step {
        // Played on the match-3 board.
        bool isM3Type = false;
    };

    bool IsTutorialPlaying() const { return _isTutorialPlaying; }
    // None between steps.
    const Step* CurrentStep() const { return _hasCurrentStep ? &_currentStep : nullptr; }

    // A step starts (the tutorial then plays) or the tutorial ends.
    void StartStep(Step step)
    {
        _currentStep = step;
        _hasCurrentStep = true;
        _isTutorialPlaying = true;
    }
    void EndTutorial()
    {
        _hasCurrentStep = false;
        _isTutorialPlaying = false;
    }

private:
    Step _currentStep;
    bool _hasCurrentStep = false;
    bool _isTutorialPlaying = false;
};

} // namespace Norvellan::Game
