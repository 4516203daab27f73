#pragma once

#include "Engines/Match3/Models/Mechs/Safe/Levels/SafeLevelMech.h"
#include "Engines/Match3/Models/Mechs/SquareObject/HitDamagedSquare.h"

namespace Norvellan::Match3 {

class MechApi;

// A safe's round state record.
struct SafeState {
    int level = 0;
};

// A 2x2 safe: Level is the strong hits it still needs; the last destroys it.
class Safe final : public HitDamagedSquare<Safe, &BoardCellSavedFields::safe, &BoardCellSavedFields::safeHitCount> {
public:
    // Claims the cells, then spreads its level over their weights.
    Safe(const SafeLevelMech::Safe& levelSafe, MechApi& api, int idx);

    void SaveState(SafeState& state) const { state.level = Level; }
    void LoadState(const SafeState& state) { LoadLevel(state.level); }
};

} // namespace Norvellan::Match3
