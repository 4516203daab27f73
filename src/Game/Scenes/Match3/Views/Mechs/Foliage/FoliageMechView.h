#pragma once

#include "Engines/Match3/Models/Mechs/Foliage/FoliageMech.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/SpreadingElementMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"

#include <array>
#include <memory>

namespace Engine {
class Sprite;
}
namespace Norvellan::Match3 {
class BoardCell;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;
class M3GfxImage;
class TileView;

// One foliage element: a leaf picture of one of three variations, fixed for
// the view's life, growing over the tile it overgrows.
class FoliageElementView {
public:
    explicit FoliageElementView(Match3::BoardCell& cell);
    ~FoliageElementView();
    FoliageElementView(const FoliageElementView&) = delete;
    FoliageElementView& operator=(const FoliageElementView&) = delete;

    void ShowInstantly();
    void ShowAppearing(Match3::Tile* tileToKill);
    void ShowDestroyAndSelfDispose();
    void Dispose();

    int Variation() const { return _variation; }
    M3GfxImage* ElementImage() const { return _elementImage; }
    M3GfxAnimation* AppearingAnim() const { return _appearingAnim; }
    TileView* KilledTileView() const { return _killedTileView; }

private:
    void OnAppearingAnimComplete();
    // The growth animation and the overgrown tile's view back to their pools.
    void ReleaseGrowth();

    Match3::BoardCell* _cell;
    int _variation;
    M3GfxImage* _elementImage = nullptr;
    TileView* _killedTileView = nullptr;
    M3GfxAnimation* _appearingAnim = nullptr;
};

// The leafy carpet under the foliage: five pictures, each turned by quarter
// turns to serve the codes of its shape.
class FoliageBgView final : public SpreadingBgView {
public:
    struct NodeSpriteInfo {
        // The carpet picture; -1 for none.
        int spriteIndex;
        // Degrees about the view axis, counter-clockwise positive.
        int rotation;
    };
    // By node code.
    static const std::array<NodeSpriteInfo, 16> _nodeSpriteInfos;

    FoliageBgView();
};

// The foliage of the round: leaves over a leafy carpet, rustling at a tap.
class FoliageMechView final
    : public SpreadingElementMechView<Match3::FoliageMech, FoliageElementView, FoliageBgView>,
      public ITappedMechView {
public:
    static constexpr int TAP_EFFECT_ORDER = 20;

    // Foliage has one level: never called.
    void OnElementLevelChanged(Match3::BoardCell&, int) override {}
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

protected:
    std::unique_ptr<FoliageElementView> MakeElementView(Match3::BoardCell& cell) override;
    void ShowLoadedElement(FoliageElementView& view, const Match3::SpreadableElement&) override;
    void OnElementSpawnShown() override;
    void OnElementDestroyShown() override;
};

} // namespace Norvellan::Game
