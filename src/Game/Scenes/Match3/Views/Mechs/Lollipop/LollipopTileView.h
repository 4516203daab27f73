/*
 * Declares the state and entry points of a lollipop's view. Three pointers hold borrowed pool
 * objects: _mainAnim for the still look, the other two for a colouring and its burst. Starting a
 * colouring gives up the still object, and ending it normally brings one back. The _saved fields
 * carry a tile's data from SaveDataForShowMatch to ShowMatch.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Lollipop/LollipopTile.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/IDoubleColorBombBlowed.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

namespace Norvellan::Game {

class IM3PoolableGo;
class M3GfxAnimation;

// The pooled view of one lollipop: its still object, grey or coloured, or
// while it takes a colour the colouring animation with its burst. Whatever
// else the view is asked first ends a colouring still running.
class LollipopTileView final : public TileViewOf<Match3::LollipopTile>,
                               public IColoredTileView,
                               public IDoubleColorBombBlowed,
                               public ITappedTileView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* APPEAR_STATE = "appear";
    static constexpr const char* COLORIZE_STATE = "colorize";
    // Added to the blow's delay before the still object is released, so it stays visible slightly
    // past the start of the blow effect.
    static constexpr float BLOW_RELEASE_DELAY = 0.05f;

    void ShowAppear(float speed) override;
    void ShowIdle() override;
    void ShowBlow() override { DelayedShowBlow(0.0f); }
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // Passes the still object to the caller, who then has to release it; null if the view has
    // none.
    IM3PoolableGo* DisconnectAndGetView();

    void SaveDataForShowMatch(int index) override;
    int SavedForShowMatchIndex() const override { return _savedForShowMatchIndex; }
    void ShowMatch(float delay) override;
    M3GfxAnimation* UnlinkMainAnimForEmergence() override;
    void UpdateContentColor() override;
    // Rebuilds the still object from the tile's present state and colour, which also drops a
    // running colouring.
    void ForceShuffleComplete() override { UpdateContentColor(); }
    void ShowTapEffect() override;

    void OnColorizationStarted();
    void DelayedShowBlow(float delay);
    // Ends a running colouring: the still object of targetColorId in its
    // place unless skipCreation.
    void ForceSwitchToMainAnim(bool skipCreation, int targetColorId);
    // Reads the tile's target colour at the time of the call; use the other overload when the
    // colour was captured earlier.
    void ForceSwitchToMainAnim(bool skipCreation) { ForceSwitchToMainAnim(skipCreation, Tile()->targetColorId); }

    M3GfxAnimation* MainAnim() const { return _mainAnim; }
    M3GfxAnimation* ColorizationAnim() const { return _colorizationAnim; }
    M3GfxAnimation* ColorizationExtraAnim() const { return _colorizationExtraAnim; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override;
    void PerformClear() override;

private:
    void TakeStatic(bool isColorized, int colorId);
    void TakeStaticForPresentLook();
    void ReleaseStatic();
    void Blow(bool isColorized, int colorId, Match3Core::GridPoint pos, float delay);
    M3GfxAnimation* Detach();

    // Null while a colouring runs, after Detach, or when the art was unavailable.
    M3GfxAnimation* _mainAnim = nullptr;
    // Also serves as the sign that a colouring is running: ForceSwitchToMainAnim returns early
    // when it is null.
    M3GfxAnimation* _colorizationAnim = nullptr;
    // Has no completion callback of its own; it is released together with _colorizationAnim.
    M3GfxAnimation* _colorizationExtraAnim = nullptr;
    int _savedTileColorId = 0;
    Match3Core::GridPoint _savedTilePos;
    int _savedTileTargetColorId = 0;
    Match3::LollipopTile::State _savedTileState = Match3::LollipopTile::State::NotColorized;
    int _savedForShowMatchIndex = 0;
};

} // namespace Norvellan::Game
