#include "Engines/Match3/Models/LevelRound.h"

#include "Engines/Match3/Models/MechApi.h"

namespace Norvellan::Match3 {

bool LevelRound::AreAllMechIsStable() const
{
    if (const auto* api = dynamic_cast<const MechApi*>(&GetBaseMechApi()))
        return api->AreAllMechIsStable();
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

} // namespace Norvellan::Match3
