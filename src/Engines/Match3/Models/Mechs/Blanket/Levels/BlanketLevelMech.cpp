/*
 * Copies a level's blanket rectangles and buttons out of the block importer into plain lists.
 * Import appends without clearing, so importing twice with no Dispose between would leave both
 * sets in the lists.
 */
#include "Engines/Match3/Models/Mechs/Blanket/Levels/BlanketLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Blanket/Levels/IBlanketLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void BlanketLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IBlanketLevelMechImporter>(MechId::BLANKET);
    for (const Match3Core::GridRect& rect : blockImporter.EnumerateBlanketRects())
        BlanketRects.push_back(rect);
    for (const Button& button : blockImporter.EnumerateButtons())
        Buttons.push_back(button);
}

} // namespace Norvellan::Match3
