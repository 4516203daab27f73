#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/TileSlotBlockerMech.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSack.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"

namespace Norvellan::Match3 {

class GrassMech;
class IGrassSackMechListener;

// Grass sacks: a sack fills its cell's tile slot; every real hit, a match
// beside it too, takes a level, and the hit at level 1 bursts it. Its cell
// stays locked a while, and GRASS_SPAWN_DELAY later level-2 grass lands on
// the 3 x 3 around it. Until the last sack's grass has landed no grass goal
// can complete. A level with sacks needs grass and a grass goal.
class GrassSackMech final : public TileSlotBlockerMech<GrassSack, &BoardCellSavedFields::grassSack>,
                            public IWeakHitSenseMech {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::GrassSack; }
    static constexpr int GOAL_PRIORITY = 6;
    static constexpr int MAX_SACK_LEVEL = GrassSackMechDescriptor::MAX_SACK_LEVEL;
    static constexpr int DESTROY_LOCK_TIME = 500;
    static constexpr int GRASS_SPAWN_DELAY = 300;

    GrassSackMech() : TileSlotBlockerMech(GOAL_PRIORITY, true) {}

    void Load(Match3Core::BaseLevel& level) override;
    // 148 without grass or a grass goal; locks the grass goals while sacks stand.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;

    // No strong hit is aimed at finishing the sack goal.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }

    bool HasSackAtCell(const BoardCell& cell) const { return HasElementAtCell(cell); }
    GrassSack* GetSackAtCell(const BoardCell& cell) const { return GetElementAtCell(cell); }
    const std::vector<GrassSack*>& Sacks() const { return AllElements(); }

    Engine::Observers<IGrassSackMechListener> listeners;

protected:
    void ReactOnRealHit(BoardCell& cell, GrassSack& sack) override;
    void DestroyElement(GrassSack& sack) override;
    void OnElementMoved(GrassSack& sack) override;

private:
    void SpawnGrass(BoardCell& sackCell, bool needRemoveGoalsLock);

    GrassMech* _grassMech = nullptr;
};

} // namespace Norvellan::Match3
