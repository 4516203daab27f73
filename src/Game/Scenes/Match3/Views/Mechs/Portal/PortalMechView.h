#pragma once

#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

namespace Norvellan::Game {

class M3GfxAnimation;

// The gates of every portal on their edges, each turned to face its
// gateway's direction; both gates of a portal play "in" when a tile passes
// through either. The portal model has no listener: the view only reads it.
class PortalMechView final : public MechViewOf<const Match3::PortalMech>, public IEdgeElementContainsMechView {
public:
    struct PortalPair {
        // On the portal's second gateway.
        M3GfxAnimation* blueGate = nullptr;
        // On its first gateway.
        M3GfxAnimation* orangeGate = nullptr;
    };

    // Both gates of the portal on the edge play "in"; std::out_of_range for
    // an edge without a gate.
    void ShowPortalIn(const Match3Core::GridEdge& edge);
    void ShowElementAtEdge(const Match3Core::GridEdge& edge) override { SetPortalEdgeVisible(edge, true); }
    void HideElementAtEdge(const Match3Core::GridEdge& edge) override { SetPortalEdgeVisible(edge, false); }

    const Match3Core::M3OrderedMap<const Match3::PortalMech::Portal*, PortalPair>& ViewsByPortal() const
    {
        return _viewsByPortal;
    }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void SetPortalEdgeVisible(const Match3Core::GridEdge& edge, bool value);

    Match3Core::M3OrderedMap<const Match3::PortalMech::Portal*, PortalPair> _viewsByPortal;
};

} // namespace Norvellan::Game
