#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Pipe/IPipeMechListener.h"
#include "Engines/Match3/Models/Mechs/Pipe/PipeMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class M3GfxImage;

// A segment on every pipe edge and a joint piece on every grid node where
// two or more pipes meet; a joint's picture follows its code as pipes go, and
// a destroyed segment bursts on the explosion layer.
class PipeMechView final : public MechViewOf<Match3::PipeMech>, public Match3::IPipeMechListener {
public:
    // Codes with two or more pipe ends at the node.
    static bool IsJointDrawn(int code) { return code != 1 && (code == 6 || code > 8 || code % 2 == 1); }

    void OnPipeDestroy(const Match3Core::GridEdge& edge) override;
    void OnJointChanged(Match3::Joint& joint) override;

    const Match3Core::M3OrderedMap<Match3Core::GridEdge, M3GfxImage*>& ViewsElementByEdge() const
    {
        return _viewsElementByEdge;
    }
    const Match3Core::M3OrderedMap<const Match3::Joint*, M3GfxImage*>& JointViewsByJoint() const
    {
        return _jointViewsByJoint;
    }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void UpdateJoints();
    void ClearJoints();

    Match3Core::M3OrderedMap<Match3Core::GridEdge, M3GfxImage*> _viewsElementByEdge;
    Match3Core::M3OrderedMap<const Match3::Joint*, M3GfxImage*> _jointViewsByJoint;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
