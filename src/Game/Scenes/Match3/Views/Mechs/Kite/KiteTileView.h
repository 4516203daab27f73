/*
 * Declares the view of a kite tile, which joins the tile view lifecycle (load, freeze, unfreeze,
 * clear) with recolouring, taps and idle events. The lifecycle hooks take and release a single
 * animation, and the Show methods play its clips. The lift is driven from outside by
 * KiteSwapProcessView, which moves the display itself, while birth and leaving create their own
 * tweens here.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Kite/KiteTile.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"
#include "Tween/Tween.h"

namespace Norvellan::Game {

class IM3PoolableGo;
class M3GfxAnimation;

// The pooled view of one kite: it flutters now and then, jumps up a cell at
// each lift, rises out from under its generator's cell when born and flies
// off over the top edge when it leaves.
class KiteTileView final : public TileViewOf<Match3::KiteTile>,
                           public IColoredTileView,
                           public ITappedTileView,
                           public IdleEventGenerator::IIdleEventHandler {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* UP_STATE = "up";
    static constexpr const char* UP_IN_STATE = "up-in";
    static constexpr const char* UP_OUT_STATE = "up-out";
    static constexpr float IDLE_MIN_DELAY = 6.0f;
    static constexpr float IDLE_MAX_DELAY = 10.0f;
    // Counted from the top edge of the cell; ShowBorn takes off half a row to get 1.15 rows below
    // the resting place.
    static constexpr float BORN_DELTA_ROW = 1.65f;
    // Equals the 0.2 s wait plus the 0.583 s jump in KiteSwapProcessView, so change them together
    // or the puff misses the landing.
    static constexpr float RISE_DURATION = 0.783f;
    static constexpr float LAND_FX_SCALE = 0.8f;
    // Also counted from the cell's top edge: from the centre at 0.5 to -0.65 is a flight of 1.15
    // rows, as long as the rise at birth.
    static constexpr float LEAVE_DELTA_ROW = -0.65f;
    static constexpr float LEAVE_DURATION = 0.8f;
    static constexpr float LEAVE_DELAY = 0.2f;

    KiteTileView();
    ~KiteTileView() override;

    void ShowAppear(float speed) override;
    void ShowBlow() override {}
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    IM3PoolableGo* DisconnectAndGetView();

    void SaveDataForShowMatch(int index) override { _savedForShowMatchIndex = index; }
    int SavedForShowMatchIndex() const override { return _savedForShowMatchIndex; }
    void ShowMatch(float) override {}
    // Hands the animation to the caller, who must release it; null if the view holds none.
    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override;
    void ForceShuffleComplete() override { UpdateContentColor(); }
    void ShowTapEffect() override;
    void HandleIdleEvent() override;

    void ShowLiftUp();
    void ShowBoardLeaving();
    void ShowBorn();
    void FinishBorn();
    // The puff in the cell deltaRow rows below the kite's, when it arrives.
    void ScheduleLandFx(float deltaRow);

    M3GfxAnimation* Anim() const { return _anim; }
    const Engine::TweenPtr& BornTween() const { return _bornTween; }
    const IdleEventGenerator& IdleEvents() const { return _idleEventGenerator; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override;
    void PerformUnfreeze() override;
    void PerformClear() override;

private:
    void TakeKite();

    // Null before loading, after the kite has been handed over and after clearing.
    M3GfxAnimation* _anim = nullptr;
    // Set by ShowBorn and reset by FinishBorn or PerformClear.
    Engine::TweenPtr _bornTween;
    IdleEventGenerator _idleEventGenerator;
    int _savedForShowMatchIndex = 0;
};

} // namespace Norvellan::Game
