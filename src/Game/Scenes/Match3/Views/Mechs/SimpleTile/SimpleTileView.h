#pragma once

#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTile.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/IDoubleColorBombBlowed.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

namespace Norvellan::Game {

class IJellyExchangeGfx;
class IM3PoolableGo;
class M3GfxAnimation;

// The pooled view of one plain tile: the element of its colour under the
// view's content. A plain tile that a jelly turned into first plays the
// jelly's last hit on the jelly's own animation, then shows the element.
class SimpleTileView final : public TileViewOf<const Match3::SimpleTile>,
                             public IColoredTileView,
                             public IDoubleColorBombBlowed {
public:
    static constexpr const char* IDLE_STATE = "idle";
    // The match view's; this view never plays it.
    static constexpr const char* BLOW_STATE = "match";
    static constexpr const char* APPEAR_STATE = "appear";
    static constexpr const char* JELLY_FINAL_HIT_STATE = "final-hit";
    // Into the jelly's last hit, its look becomes the plain tile's.
    static constexpr float JELLY_SWITCH_DELAY = 0.333f;

    void ShowAppear(float speed) override;
    void ShowIdle() override;
    void ShowBlow() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // The element, forgotten by the view.
    IM3PoolableGo* DisconnectAndGetView();

    void SaveDataForShowMatch(int index) override;
    int SavedForShowMatchIndex() const override { return _savedForShowMatchIndex; }
    // As ShowBlow, in the saved colour; the delay has no effect.
    void ShowMatch(float delay) override;
    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override;
    void ForceShuffleComplete() override;

    // The element shown; null during a jelly's change and once handed away.
    M3GfxAnimation* MainAnim() const { return _mainAnim; }
    // The jelly's animation while its change plays.
    M3GfxAnimation* JellyAnim() const { return _jellyAnim; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override;
    void PerformClear() override;

private:
    void TakeElement(int colorId);
    void ReleaseElement();
    void StartTransformationFromJelly();
    void SwitchJellyContent(int colorId, int counter);
    // Cuts a jelly's change short: the element of the jelly's colour at once.
    void ForceTransformationFromJellyComplete();
    void Blow(int colorId);

    M3GfxAnimation* _mainAnim = nullptr;
    M3GfxAnimation* _jellyAnim = nullptr;
    IJellyExchangeGfx* _jellyGfx = nullptr;
    // Only the latest scheduled switch of this view acts.
    int _jellySwitchCounter = 0;
    int _jellyColorId = 0;
    int _savedTileColorId = 0;
    Match3Core::GridPoint _savedTilePos;
    int _savedForShowMatchIndex = 0;
};

} // namespace Norvellan::Game
