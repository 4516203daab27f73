#pragma once

#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"

namespace Norvellan::Game {

class IM3PoolableGo;

// The pooled view of one jelly: a single animation re-dressed for its level
// and colour; the last hit hands it to the plain tile that takes its place.
class JellyTileView final : public TileElementTileView<Match3::JellyTile>,
                            public ITappedTileView,
                            public IColoredTileView {
public:
    static constexpr float BURST_DELAY = 0.25f;
    static constexpr float SWITCH_DELAY = 0.333f;
    // Seconds a hand-over waits for the plain tile: until the timeline next runs.
    static constexpr double HAND_OVER_WAIT = 1e-6;

    void ShowAppear(float speed) override;
    void ShowBlow() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    IM3PoolableGo* DisconnectAndGetView();
    void ShowTapEffect() override;
    void HandleIdleEvent() override;
    // Level 2 to 1.
    void ShowDamage();
    void SwitchContent();
    // Leaves the animation in the scene's hand-over slot.
    void StartTurnIntoSimpleTile();

    // A jelly never leaves through a match: these are not supported.
    void SaveDataForShowMatch(int index) override;
    int SavedForShowMatchIndex() const override { return 0; }
    void ShowMatch(float delay) override;
    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override { SwitchContent(); }
    void ForceShuffleComplete() override { SwitchContent(); }

    M3GfxAnimation* JellyAnim() const { return _anim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    void PerformFreeze() override;
    void PerformUnfreeze() override;

private:
    M3GfxAnimation* _anim = nullptr;
};

} // namespace Norvellan::Game
