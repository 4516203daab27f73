#pragma once

#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

class IM3PoolableGo;

// The pooled view of one coconut: the template of its level, swapped at
// once on a lost level under the burst of the lost one.
class CoconutTileView final : public TileElementTileView<Match3::CoconutTile>, public ITappedTileView {
public:
    static constexpr float TAP_CROSSFADE = 0.25f;
    static constexpr float LEVEL_3_BURST_DELAY = 0.3f;
    static constexpr float BLOW_BURST_DELAY = 0.25f;

    void ShowAppear(float speed) override;
    void ShowBlow() override;
    IM3PoolableGo* DisconnectAndGetView();
    void ShowTapEffect() override;
    void HandleIdleEvent() override;
    // The tile already has its new level (2 or 1).
    void ShowLevelChange();

    M3GfxAnimation* CoconutAnim() const { return _coconutAnim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    M3GfxAnimation* _coconutAnim = nullptr;
};

} // namespace Norvellan::Game
