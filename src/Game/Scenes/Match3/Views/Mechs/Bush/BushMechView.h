#pragma once

#include "Engines/Match3/Models/Mechs/Bush/BushMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Core/Vector.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/SpreadingElementMechView.h"

#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class BoardCell;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class BushMechView;
class M3GfxAnimation;
class M3GfxImage;
class TileView;

// One bush: its static front picture (the bottom variant while no bush of
// its kind stands below), a flower at level 2, and the growth, damage,
// flowering and destruction animations, one of each kind at a time.
class BushElementView {
public:
    BushElementView(Match3::BoardCell& cell, const Match3::BushMech& mech, BushMechView& mechView);
    ~BushElementView();
    BushElementView(const BushElementView&) = delete;
    BushElementView& operator=(const BushElementView&) = delete;

    void ShowStaticBush();
    void ShowStaticFlower();
    // The tile the bush overgrows stays drawn under it until it has grown.
    void ShowAppearing(Match3::Tile* tileToKill);
    void ShowFlowerAppearing();
    void ShowDamageAndFlowerDestroying();
    void ShowDestroyAndSelfDispose();
    void UpdateBottomEdgeView();
    void Dispose();

    // Whether no bush stands below: the board's edge, a hole, an empty
    // cell or foliage.
    bool IsBottom() const;

    M3GfxImage* ElementImage() const { return _elementImage; }
    M3GfxImage* FlowerImage() const { return _flowerImage; }
    M3GfxAnimation* AppearingAnim() const { return _elementAppearingAnim; }
    M3GfxAnimation* DamageAnim() const { return _elementDamageAnim; }
    M3GfxAnimation* FlowerAppearingAnim() const { return _flowerAppearingAnim; }
    TileView* KilledTileView() const { return _killedTileView; }
    int FlowerVariation() const { return _flowerVariation; }

private:
    void OnAppearingAnimComplete();
    void OnDamageAnimComplete();
    void OnFlowerAppearingAnimComplete();
    void TryForceCurrentElementAnimationComplete();
    void TryForceFlowerAnimationComplete();
    void PlaceAtCenter(M3GfxImage* image) const;
    void PlaceAtCenter(M3GfxAnimation* anim) const;

    Match3::BoardCell* _cell;
    Engine::Vector3 _cellCenterLocalPosition;
    Engine::Transform* _bushLayer;
    const Match3::BushMech* _mech;
    BushMechView* _mechView;
    bool _isEven;
    M3GfxImage* _elementImage = nullptr;
    M3GfxAnimation* _elementAppearingAnim = nullptr;
    M3GfxAnimation* _elementDamageAnim = nullptr;
    int _flowerVariation = -1;
    M3GfxImage* _flowerImage = nullptr;
    M3GfxAnimation* _flowerAppearingAnim = nullptr;
    TileView* _killedTileView = nullptr;
};

// The dark carpet under all bushes, on the board's bush-back layer; its
// pieces further right and down lie on top.
class BushBgView final : public SpreadingBgView {
public:
    BushBgView();
};

// The bushes of the round, each a view of its own over one shared carpet.
class BushMechView final : public SpreadingElementMechView<Match3::BushMech, BushElementView, BushBgView> {
public:
    void OnElementLevelChanged(Match3::BoardCell& elementCell, int elementLevel) override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;

    void TryUpdateElementBottomEdgeView(const Match3::BoardCell* targetCell);

protected:
    std::unique_ptr<BushElementView> MakeElementView(Match3::BoardCell& cell) override;
    void ShowLoadedElement(BushElementView& view, const Match3::SpreadableElement& element) override;
};

} // namespace Norvellan::Game
