#pragma once

#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

class BobbinMechGfx;
class IM3PoolableGo;

// The pooled view of one bobbin: the spool (root) and, at levels 2 to 4,
// the thread of the level in the tile's colour mounted inside it.
class BobbinTileView final : public TileElementTileView<Match3::BobbinTile>,
                             public ITappedTileView,
                             public TileElementColoredView {
public:
    static constexpr float TAP_CROSSFADE = 0.25f;
    static constexpr float BODY_ON_DELAY_AT_3 = 0.5f;
    static constexpr float BODY_ON_DELAY_AT_2 = 0.3f;
    static constexpr float PAPER_DELAY = 0.7f;

    void ShowAppear(float speed) override;
    void ShowBlow() override;
    // The root, forgotten by the view; the body goes back to its pool.
    IM3PoolableGo* DisconnectAndGetView();

    void ShowTapEffect() override;
    void HandleIdleEvent() override;
    // The tile already has its new level (3, 2 or 1).
    void ShowLevelChange();

    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override;

    M3GfxAnimation* RootAnim() const { return _rootAnim; }
    M3GfxAnimation* BodyAnim() const { return _bodyAnim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void TakeRootAndBody();
    void ReleaseBody();
    void ReleaseFadingBody();
    void ReleaseRoot();

    M3GfxAnimation* _rootAnim = nullptr;
    M3GfxAnimation* _bodyAnim = nullptr;
    // The body of the lost level while its "off" plays inside the root.
    M3GfxAnimation* _fadingBody = nullptr;
};

} // namespace Norvellan::Game
