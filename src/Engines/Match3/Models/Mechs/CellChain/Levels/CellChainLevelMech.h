#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The level data of an element whose objects are chains of one-cell links
// (bulb stands, lianas): each link's cell and its starting value (a bulb's
// light, a flower's level), in chain order.
class CellChainLevelMech : public Match3Core::BaseLevelMech {
public:
    struct Link {
        Match3Core::GridCell Pos;
        int Value = 0;
    };
    struct Chain {
        std::vector<Link> Links;
        bool IsClosed = false;
        int Variation = 0;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Chains.clear(); }

    std::vector<Chain> Chains;

protected:
    explicit CellChainLevelMech(int mechId) : _mechId(mechId) {}

private:
    int _mechId;
};

} // namespace Norvellan::Match3
