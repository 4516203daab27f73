/*
 * Copies the block's count into TurnCount on import; an override already set stays and still wins
 * in GetTurnBudget.
 */
#include "Engines/Match3/Models/Mechs/Turns/Levels/TurnLevelMech.h"

#include "Engines/Match3/Models/Mechs/Turns/Levels/ITurnLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void TurnLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    TurnCount = importer.GetMech<ITurnLevelMechImporter>().GetTurnCount();
}

} // namespace Norvellan::Match3
