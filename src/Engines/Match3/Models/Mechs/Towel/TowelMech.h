#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Painter/IColorGroupObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Strip/StripMech.h"
#include "Engines/Match3/Models/Mechs/Towel/Towel.h"

#include <vector>

namespace Norvellan::Match3 {

class ITowelMechListener;

// Towels: a strong hit, or a weak one of the towel's colour, retracts a
// towel a cell, once per hit source; a towel down to its roll cell is taken
// away by the next such hit, the roll cell locked GONE_LOCK_TIME, one goal
// step. A towel without a level colour draws one of the generators' colours
// at load.
class TowelMech final : public StripMech<Towel, &BoardCellSavedFields::towel>, public IColorGroupObjectOwnMech {
public:
    static constexpr Strip::Kind KIND = {{1.0f, 0.006f, 0.0001f}, true};
    static constexpr int GONE_LOCK_TIME = 650;

    TowelMech() : StripMech(KIND, GONE_LOCK_TIME) {}

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    // The first towel over the cell whose colour the level gave.
    IColorGroupObject* FindColorGroupObjectAtCell(BoardCell& targetCell) override;

    bool HasTowelAtCell(const BoardCell& cell) const { return FindStripAtCell(cell) != nullptr; }
    const std::vector<Towel*>& Towels() const { return Strips(); }

    Engine::Observers<ITowelMechListener> listeners;

protected:
    std::unique_ptr<Towel> CreateStrip(const StripLevelMech::Strip& levelStrip, int idx) override;
    bool CountsHit(const Towel& towel, const Hit& hit) const override;
    void NotifyReducingStarted(Towel& towel) override;
    void NotifyReducingStepDone(Towel& towel) override;
    void NotifyReducingStopped(Towel& towel) override;
    void NotifyRemoved(Towel& towel) override;

private:
    std::vector<int> _colorIds;
};

} // namespace Norvellan::Match3
