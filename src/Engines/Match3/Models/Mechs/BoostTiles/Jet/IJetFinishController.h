#pragma once

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;

// A jet's landing effect and the cells it covers around its target.
class IJetFinishController {
public:
    virtual ~IJetFinishController() = default;
    virtual void PerformJetFinalEffect(BoardCell& targetCell, MechApi& api) = 0;
    // Fills cells (emptied first) with the cells the landing covers: the
    // caller keeps the list, as a flight asks for every board cell it ranks.
    virtual void EnumerateAffectedCells(BoardCell& centerCell, std::vector<BoardCell*>& cells) = 0;
};

} // namespace Norvellan::Match3
