#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Ruler/Ruler.h"
#include "Engines/Match3/Models/Mechs/Strip/StripMech.h"

namespace Norvellan::Match3 {

class IRulerMechListener;

// Rulers: every hit source, weak hits included, rolls a ruler up a cell; one
// rolled up to its head cell leaves, its head cell locked GONE_LOCK_TIME
// more, and counts one for the goal.
class RulerMech final : public StripMech<Ruler, &BoardCellSavedFields::ruler> {
public:
    static constexpr Strip::Kind KIND = {{1.116f, 0.012f, 0.0001f}, false};
    static constexpr int GONE_LOCK_TIME = 100;

    RulerMech() : StripMech(KIND, GONE_LOCK_TIME) {}

    void Dispose() override;
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    bool HasRulerAtCell(const BoardCell& cell) const { return FindStripAtCell(cell) != nullptr; }
    const std::vector<Ruler*>& Rulers() const { return Strips(); }

    Engine::Observers<IRulerMechListener> listeners;

protected:
    std::unique_ptr<Ruler> CreateStrip(const StripLevelMech::Strip& levelStrip, int idx) override;
    void NotifyReducingStarted(Ruler& ruler) override;
    void NotifyReducingStepDone(Ruler& ruler) override;
    void NotifyReducingStopped(Ruler& ruler) override;
    void NotifyRemoved(Ruler& ruler) override;
};

} // namespace Norvellan::Match3
