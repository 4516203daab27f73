#pragma once

#include "Game/Tutorial/TutorialUiElement.h"

namespace Norvellan::Game {

// The mystery case window's element: the window says when a suitcase is
// chosen and when its step animation has ended.
class MysteryCaseTutorialElement : public TutorialUiElement {
public:
    void OnTutorialButtonClick() { OnUsingHandler(); }
    void OnTutorialStepAnimationFinished() { OnShownHandler(); }
};

} // namespace Norvellan::Game
