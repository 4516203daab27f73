#pragma once

#include "Engines/Match3/Models/Mechs/CellChain/Levels/CellChainLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What a chain element's level data reads from its block importer.
class ICellChainLevelMechImporter {
public:
    virtual ~ICellChainLevelMechImporter() = default;
    virtual std::vector<CellChainLevelMech::Chain> EnumerateChains() const = 0;
};

} // namespace Norvellan::Match3
