/*
 * Fills the level's tutorial steps from the importer that provides ITutorialLevelMechImporter; the
 * assignment replaces steps held before instead of adding to them.
 */
#include "Engines/Match3/Models/Mechs/Tutorial/Levels/TutorialLevelMech.h"

#include "Engines/Match3/Models/Mechs/Tutorial/Levels/ITutorialLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void TutorialLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    boostActionsSet = importer.GetMech<ITutorialLevelMechImporter>().EnumerateActionsSets();
}

} // namespace Norvellan::Match3
