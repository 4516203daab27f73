#pragma once

#include "Game/Tutorial/TutorialUiElement.h"

namespace Norvellan::Game {

// The battle pass windows' element: used by the button of their current
// tutorial page, which they hand over.
class BattlePassTutorialStepElement : public TutorialUiElement {
public:
    BaseButton* TutorialButton() const { return TutorialButtonOf(); }
    void SetTutorialButton(BaseButton* button) { TutorialUiElement::SetTutorialButton(button); }
};

} // namespace Norvellan::Game
