#pragma once

#include "Game/Scenes/Match3/Views/Tiles/ISpawnableTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

#include <initializer_list>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class M3GfxAnimation;

// The common body of the booster tile views: one pooled picture under the
// view's content, idling at a random speed, with the states of how the
// booster came onto the board.
class BoostTileView : public ISpawnableTileView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* FREEZE_STATE = "freeze";
    static constexpr const char* BLOW_STATE = "blow";
    static constexpr const char* APPEAR_STATE = "appear";
    static constexpr const char* EMERGENCE_STATE = "emergence";
    static constexpr const char* AFTER_SPINNER_STATE = "afterSpinnerShow";
    static constexpr const char* SPINNER_STATE = "spinner";
    static constexpr float IDLE_SPEED_RATIO = 1.2f;
    static constexpr float BLOW_CROSSFADE = 0.167f;

    // The picture, forgotten by the view; none once handed over.
    M3GfxAnimation* DisconnectAndGetView();
    M3GfxAnimation* MainAnim() const { return _mainAnim; }

    void ShowStartSpawn() override;
    void ShowMatchSpawn() override;
    void ShowColorBombSpawn() override;

protected:
    // How a kind's picture differs: the state a freeze stops on, the idle's
    // cross-fade, the blow state (none: the picture is handed over instead)
    // and its cross-fade, whether a colour-bomb spawn shows.
    struct Style {
        const char* freezeState = FREEZE_STATE;
        float idleCrossfade = 0.0f;
        const char* blowState = BLOW_STATE;
        float blowCrossfade = BLOW_CROSSFADE;
        bool showsColorBombSpawn = true;
    };

    explicit BoostTileView(Style style) : _style(style) {}
    virtual ~BoostTileView() = default;
    virtual TileView& Self() = 0;

    void TakePicture(M3GfxAnimation* picture) { _mainAnim = picture; }
    void LoopIdle(bool fromRandomPosition);
    void StayFrozen();
    void Blow();
    void ReleasePicture();
    // The sprite renderers at these child paths of the picture, in order.
    std::vector<Engine::SpriteRenderer*>
    RenderersAt(std::initializer_list<std::initializer_list<int>> childPaths) const;

private:
    void PlayThenIdle(const char* state);

    Style _style;
    M3GfxAnimation* _mainAnim = nullptr;
};

// A booster tile view of one tile class.
template <typename TTile>
class BoostTileViewOf : public TileViewOf<TTile>, public BoostTileView {
public:
    explicit BoostTileViewOf(Style style = {}) : BoostTileView(style) {}

    void ShowAppear(float) override { ShowIdle(); }
    void ShowIdle() override
    {
        TileView::ShowIdle();
        LoopIdle(true);
    }
    void ShowBlow() override { Blow(); }

protected:
    TileView& Self() override { return *this; }
    void PerformFreeze() override { StayFrozen(); }
    void PerformUnfreeze() override { LoopIdle(false); }
    void PerformClear() override { ReleasePicture(); }
};

} // namespace Norvellan::Game
