#pragma once

#include "Engines/Match3/Models/Mechs/Ticket/ScissorsTile.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Tiles/IDoubleColorBombBlowed.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// The pooled view of a scissors tile: the scissors of its colour, snipping
// now and then; a strong hit hands the animation to the flight.
class ScissorsTileView final : public TileElementTileView<Match3::ScissorsTile>,
                               public TileElementColoredView,
                               public IDoubleColorBombBlowed,
                               public ITappedTileView {
public:
    void ShowAppear(float) override {}
    void ShowBlow() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // The caller owns the animation from now on.
    M3GfxAnimation* DisconnectAndGetView();
    M3GfxAnimation* UnlinkMainAnimForEmergence() override { return DisconnectAndGetView(); }
    void UpdateContentColor() override;
    void ShowTapEffect() override;
    void HandleIdleEvent() override;

    M3GfxAnimation* MainAnim() const { return _mainAnim; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override;
    void PerformUnfreeze() override;
    void PerformClear() override;

private:
    M3GfxAnimation* _mainAnim = nullptr;
};

} // namespace Norvellan::Game
