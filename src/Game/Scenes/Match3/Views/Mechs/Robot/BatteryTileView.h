#pragma once

#include "Engines/Match3/Models/Mechs/Robot/BatteryTile.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/IDoubleColorBombBlowed.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

#include <vector>

namespace Norvellan::Game {

class M3GfxAnimation;

// The pooled view of one battery: the battery of its colour under the view's
// content; matched or blown it plays "match" on the tile layer, a match adding
// its coloured burst over the cell.
class BatteryTileView final : public TileViewOf<Match3::BatteryTile>,
                              public IColoredTileView,
                              public IDoubleColorBombBlowed,
                              public ITappedTileView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* BLOW_STATE = "match";
    static constexpr float BLOW_CROSSFADE = 0.32f;

    // The caller owns the content from now on.
    M3GfxAnimation* DisconnectAndGetView();
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    void ShowAppear(float speed) override;
    void ShowIdle() override;
    void ShowBlow() override;

    void SaveDataForShowMatch(int index) override;
    int SavedForShowMatchIndex() const override { return _savedForShowMatchIndex; }
    void ShowMatch(float delay) override;
    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override;
    void ForceShuffleComplete() override { UpdateContentColor(); }
    void ShowTapEffect() override;

    void DelayedShowBlow(float delay);
    void ShowIdleOnDone(M3GfxAnimation& anim);

    M3GfxAnimation* MainAnim() const { return _mainAnim; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override;
    void PerformClear() override;

private:
    void TakeContent();
    void ReleaseContent();

    M3GfxAnimation* _mainAnim = nullptr;
    int _savedTileColorId = 0;
    Match3Core::GridPoint _savedTilePos;
    int _savedForShowMatchIndex = 0;
};

} // namespace Norvellan::Game
