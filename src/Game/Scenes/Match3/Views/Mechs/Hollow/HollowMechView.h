#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Hollow/HollowMech.h"
#include "Engines/Match3/Models/Mechs/Hollow/IHollowMechListener.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <vector>

namespace Norvellan::Game {

class M3GfxAnimation;

// A cover on every hollow cell, and the board kept in step with the set of
// hollow cells: the board drawn without them, and the edge elements of other
// views hidden on every edge a hollow cell touches until neither side is
// hollow. A tap on a hollow cell is taken and shows nothing. Other views
// reach it through CurrentInstance.
class HollowMechView final : public MechViewOf<Match3::HollowMech>,
                             public Match3::IHollowMechListener,
                             public ITappedMechView {
public:
    // Edge hiding waits for the edge views to have placed their elements.
    static constexpr double EDGE_HIDE_DELAY = 0.01;

    HollowMechView() = default;
    HollowMechView(const HollowMechView&) = delete;
    HollowMechView& operator=(const HollowMechView&) = delete;
    ~HollowMechView() override;

    // The loaded hollow view of the round; null while none is loaded.
    static HollowMechView* CurrentInstance();

    void OnHollowCellRemoved(Match3::BoardCell& cell) override;
    int TapEffectOrder() const override { return 0; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;
    // While the cell is hollow.
    bool HasElementAtCell(const Match3::BoardCell& cell) const;

    // Raised with the uncovered cell once the board is redrawn, its cover's
    // "destroy" started and its edges shown again. Clearing drops the handlers.
    Engine::Event<Match3::BoardCell&> ElementRemoveEvent;

    // The cover on each hollow cell.
    const Match3Core::M3OrderedMap<Match3Core::GridCell, M3GfxAnimation*>& ViewsByPos() const { return _viewsByPos; }
    const std::vector<IEdgeElementContainsMechView*>& EdgeElementViews() const
    {
        return _edgeElementContainsMechViews;
    }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Match3Core::M3OrderedMap<Match3Core::GridCell, M3GfxAnimation*> _viewsByPos;
    std::vector<IEdgeElementContainsMechView*> _edgeElementContainsMechViews;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
