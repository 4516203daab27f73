#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <vector>

namespace Norvellan::Match3 {

// A 2x2 object of a hit-damaged element: it stands in its four cells' SLOT
// and spreads the hits it takes over their jet WEIGHT, which the jet's aim
// keeps reading while the object stands. TSelf is the object's own class.
template <class TSelf, TSelf* BoardCellSavedFields::*SLOT, int BoardCellSavedFields::*WEIGHT>
class SquareObject : public IMultiCellObject {
public:
    static constexpr int SIZE = 2;
    static constexpr TSelf* BoardCellSavedFields::*SLOT_FIELD = SLOT;
    static constexpr int BoardCellSavedFields::*WEIGHT_FIELD = WEIGHT;

    std::vector<BoardCell*> EnumerateOwnCells() override { return OccupiedCells; }
    // Frees the cells; their weights stay.
    void OnRemoved()
    {
        for (BoardCell* cell : OccupiedCells)
            if (cell->*SLOT == this)
                cell->*SLOT = nullptr;
    }

    // The position in the level's list; keys the saved state.
    const int idx;
    const Match3Core::GridRect Rect;
    // Top-left, top-right, bottom-left, bottom-right.
    std::vector<BoardCell*> OccupiedCells;

protected:
    SquareObject(const Match3Core::GridCell& topLeft, int idx) : idx(idx), Rect(topLeft, SIZE, SIZE) {}
    ~SquareObject() override = default;

    // Called from the object's own constructor, once it is one.
    void ClaimCells(MechApi& api)
    {
        for (int row = Rect.TopRow(); row < Rect.BottomRow(); ++row)
            for (int col = Rect.LeftCol(); col < Rect.RightCol(); ++col)
                if (BoardCell* cell = api.GetBoardCell({row, col})) {
                    OccupiedCells.push_back(cell);
                    cell->*SLOT = static_cast<TSelf*>(this);
                }
    }
    // One hit a cell in row-major order while hits remain; each further hit
    // goes to a cell drawn by the round's randomizer (one draw each).
    void SpreadJetWeights(int hits, Match3Core::M3Randomizer& random)
    {
        int remaining = hits;
        for (BoardCell* cell : OccupiedCells) {
            if (remaining <= 0)
                break;
            ++(cell->*WEIGHT);
            --remaining;
        }
        while (remaining > 0 && !OccupiedCells.empty()) {
            --remaining;
            ++(random.ChooseFromList(OccupiedCells)->*WEIGHT);
        }
    }
};

} // namespace Norvellan::Match3
