#pragma once

#include "Engines/Match3/Models/Mechs/DonutBox/Levels/DonutBoxLevelMech.h"
#include "Engines/Match3/Models/Mechs/SquareObject/HitDamagedSquare.h"

namespace Norvellan::Match3 {

class MechApi;

// A donut box's round state record.
struct DonutBoxState {
    int donutCount = 0;
    int level = 0;
};

// A 2x2 donut box: closed while its Level is 2 or more (each accepted hit
// takes a closure), then open with its nine donuts, one taken by each hit.
class DonutBox final
    : public HitDamagedSquare<DonutBox, &BoardCellSavedFields::donutBox, &BoardCellSavedFields::donutBoxHitCount> {
public:
    static constexpr int BOX_INNER_DONUT_COUNT = 9;

    // Claims the cells, then spreads the nine donuts over their weights.
    DonutBox(const DonutBoxLevelMech::Box& levelBox, MechApi& api, int idx);

    void DecrementDonutCount(int delta) { DonutCount -= delta; }
    bool IsOpen() const { return Level <= 1; }
    void SaveState(DonutBoxState& state) const { state = {DonutCount, Level}; }
    void LoadState(const DonutBoxState& state)
    {
        DonutCount = state.donutCount;
        LoadLevel(state.level);
    }

    int DonutCount = BOX_INNER_DONUT_COUNT;
};

} // namespace Norvellan::Match3
