#pragma once

#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

namespace Norvellan::Match3 {

// Makes the game's input actions by id with empty parameters, for the replay
// decoder to fill; null for an id the game does not have. Keeps no state.
class InputActionFactory final : public Match3Core::IInputActionFactory {
public:
    std::unique_ptr<Match3Core::BaseInputAction> CreateInputAction(int inputActionId) const override;
};

} // namespace Norvellan::Match3
