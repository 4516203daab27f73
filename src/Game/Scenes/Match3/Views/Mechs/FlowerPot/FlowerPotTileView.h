#pragma once

#include "Engines/Match3/Models/Mechs/FlowerPot/PotTile.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/IDoubleColorBombBlowed.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// The pooled view of a flower pot on the board: the pot of its colour whose
// flower dances while the tile is free; a flight takes the pot away.
class FlowerPotTileView final : public TileViewOf<Match3::PotTile>,
                                public IColoredTileView,
                                public IDoubleColorBombBlowed,
                                public ITappedTileView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* TAP_CLIP = "flowerpot_tap";

    void ShowAppear(float) override {}
    void ShowIdle() override;
    void ShowBlow() override {}
    // Face, leaves and body; none without a pot.
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // The caller owns the pot from now on.
    M3GfxAnimation* DisconnectAndGetView();

    void SaveDataForShowMatch(int index) override { _savedForShowMatchIndex = index; }
    int SavedForShowMatchIndex() const override { return _savedForShowMatchIndex; }
    void ShowMatch(float) override {}
    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override;
    void ForceShuffleComplete() override { UpdateContentColor(); }
    void ShowTapEffect() override;

    M3GfxAnimation* MainAnim() const { return _mainAnim; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override;
    void PerformUnfreeze() override;
    void PerformClear() override;

private:
    void TakePot();

    M3GfxAnimation* _mainAnim = nullptr;
    int _savedForShowMatchIndex = 0;
};

} // namespace Norvellan::Game
