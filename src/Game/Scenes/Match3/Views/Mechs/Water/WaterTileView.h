#pragma once

#include "Engines/Match3/Models/Mechs/Water/WaterTile.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/IDoubleColorBombBlowed.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

namespace Norvellan::Game {

class IM3PoolableGo;
class M3GfxAnimation;

// The pooled view of one can or sponge: the element of its kind and colour
// under the view's content. A can sways in its idle; a sponge stands still.
class WaterTileView final : public TileViewOf<Match3::WaterTile>,
                            public IColoredTileView,
                            public IDoubleColorBombBlowed,
                            public ITappedTileView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* BLOW_STATE = "match";
    static constexpr const char* TAP = "tap";
    static constexpr float BLOW_CROSSFADE = 0.32f;
    static constexpr float IDLE_MIN_SPEED = 0.6f;

    void ShowAppear(float speed) override;
    void ShowIdle() override;
    void ShowBlow() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    IM3PoolableGo* DisconnectAndGetView();

    void SaveDataForShowMatch(int index) override;
    int SavedForShowMatchIndex() const override { return _savedForShowMatchIndex; }
    void ShowMatch(float delay) override;
    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override;
    void ForceShuffleComplete() override { UpdateContentColor(); }
    void ShowTapEffect() override;

    // The element plays "match" on the tile layer and goes back to its pool.
    void DelayedShowBlow(float delay);
    // The burst of the tile's kind and colour over its cell.
    void ShowBlowEffect(float delay);

    M3GfxAnimation* MainAnim() const { return _mainAnim; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override;
    void PerformUnfreeze() override;
    void PerformClear() override;

private:
    bool IsCan() const { return Tile()->waterDir != Match3Core::GridDir::DOWN; }
    void TakeElement();
    void ReleaseElement();
    void PlayCanIdle(bool fromRandomPosition);
    void BlowElementOnTileLayer(float delay);
    void PlayBlowEffect(Match3Core::GridDir waterDir, int colorId, Match3Core::GridPoint pos, float delay);

    M3GfxAnimation* _mainAnim = nullptr;
    int _savedTileColorId = 0;
    Match3Core::GridPoint _savedTilePos;
    Match3Core::GridDir _savedTileWaterDir;
    int _savedForShowMatchIndex = 0;
};

} // namespace Norvellan::Game
