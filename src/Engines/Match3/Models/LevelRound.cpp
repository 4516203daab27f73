#include "Engines/Match3/Models/LevelRound.h"

#include "Engines/Match3/Models/MechApi.h"

namespace Norvellan::Match3 {

const MechApi* LevelRound::AsMechApi(const Match3Core::BaseMechApi& api)
{
    return dynamic_cast<const MechApi*>(&api);
}

bool LevelRound::AreAllMechIsStable() const
{
    if (_typedMechApi)
        return _typedMechApi->AreAllMechIsStable();
    return !TimeLine().HasTasks();
}

bool LevelRound::SaveStateAllowed() const
{
    return InputMech() != nullptr && AreAllMechIsStable();
}

bool LevelRound::LoadStateAllowed() const
{
    return InputMech() != nullptr && AreAllMechIsStable();
}

void LevelRound::PerformLoadState(Match3Core::BaseLevelRoundState& /*state*/)
{
    if (_typedMechApi)
        _typedMechApi->OnMechStatesLoaded();
    if (const MechApi::BoardMechType* board = _typedMechApi ? _typedMechApi->BoardMech() : nullptr)
        for (BoardCell* cell : board->cells)
            cell->RenewMatchColorId();
}

} // namespace Norvellan::Match3
