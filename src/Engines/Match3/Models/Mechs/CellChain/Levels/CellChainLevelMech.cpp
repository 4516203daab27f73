/*
 * Appends the chains its block importer builds to Chains; without Dispose in between, a second
 * Import adds to the first one's chains.
 */
#include "Engines/Match3/Models/Mechs/CellChain/Levels/CellChainLevelMech.h"

#include "Engines/Match3/Models/Mechs/CellChain/Levels/ICellChainLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void CellChainLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    // EnumerateChains returns a vector by value, so the link lists can be moved out without a
    // copy.
    for (Chain& chain : importer.GetMech<ICellChainLevelMechImporter>(_mechId).EnumerateChains())
        Chains.push_back(std::move(chain));
}

} // namespace Norvellan::Match3
