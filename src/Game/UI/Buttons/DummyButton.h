#pragma once

#include "Game/UI/Buttons/BaseButton.h"

namespace Norvellan::Game {

// A button that only clicks with the game's click sound.
class DummyButton : public BaseButton {
protected:
    void PerformOnClick() override;
};

} // namespace Norvellan::Game
