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
    virtual std::vector<BoardCell*> EnumerateAffectedCells(BoardCell& centerCell) = 0;
};

} // namespace Norvellan::Match3
