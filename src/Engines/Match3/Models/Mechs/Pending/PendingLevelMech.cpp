/*
 * Gathers the texts of this mech's blocks from a level importer. Import appends, so Dispose has to
 * come between two imports.
 */
#include "Engines/Match3/Models/Mechs/Pending/PendingLevelMech.h"

#include "Engines/Match3/Models/Mechs/Pending/PendingBlockImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void PendingLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    // Pending mechs share one importer type, so the id picks out this mech's blocks; an empty text
    // stands for a missing block.
    for (const PendingBlockImporter* block : importer.EnumerateMechsOfType<PendingBlockImporter>())
        if (block->RelatedMechId() == id && !block->JsonText().empty())
            BlockTexts.push_back(block->JsonText());
}

} // namespace Norvellan::Match3
