#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Safe/Safe.h"
#include "Engines/Match3/Models/Mechs/SquareObject/HitDamagedSquareMech.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class ISafeMechListener;

// Safes of 2x2 cells. Only strong hits count: each accepted one takes a
// level, a hit source one level until the board rests; the hit at level 1
// destroys the safe, one step of the goal. Weak hits stop at a safe.
class SafeMech final : public HitDamagedSquareMech<Safe> {
public:
    static constexpr int DESTROYED_SAFE_CELL_LOCK_TIME = 3000;

    SafeMech() : HitDamagedSquareMech(DESTROYED_SAFE_CELL_LOCK_TIME) {}

    void Load(Match3Core::BaseLevel& level) override;
    // NOT_ENOUGH_SAFES when the safe goal asks for more safes than stand.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // The safes still standing, in level order.
    const std::vector<Safe*>& Safes() const { return Objects(); }
    bool HasSafeAtCell(const BoardCell& cell) const { return FindSafeAtCell(cell) != nullptr; }
    Safe* FindSafeAtCell(const BoardCell& cell) const { return At(cell); }

    Engine::Observers<ISafeMechListener> listeners;

private:
    void ReactOnRealHit(Safe& safe, Hit& hit) override;
    bool IsAtItsLastHit(const Safe& safe) const override { return safe.Level == 1; }
    int LayerLevel(const Safe& safe) const override { return safe.Level; }
    void OnObjectDestroyed(Safe& safe) override;
    int GoalCountOfDestroyed(const Safe& /*safe*/) const override { return 1; }
};

} // namespace Norvellan::Match3
