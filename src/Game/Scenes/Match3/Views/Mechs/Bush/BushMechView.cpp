/*
 * Draws the bushes of a round and steps their pictures through growth, flowering, damage and
 * destruction. BushMechView receives level changes and finds the element view by cell; that view
 * swaps its static image for an animation and puts the static image back when the animation ends.
 * A new change first forces a running animation to its end state, so completion handlers must work
 * both as callbacks and as direct calls. The lower edge of a bush depends on the cell beneath it,
 * which is why a view that grows or disappears also refreshes the one above. When the art block is
 * absent, the methods skip the animation but still finish their bookkeeping.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bush/BushMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElement.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bush/BushMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// Null when there is no graphics instance or no bush block, so callers check the result before
// use.
BushMechGfx* BushGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().bush.get() : nullptr;
}

// Under the tiles it grows from; its pieces sort among themselves.
constexpr int BUSH_CARPET_SORTING_ORDER = 1;

Engine::Transform* BushCarpetLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return CornerCarpet::SortedRoot(layers ? layers->bushBack : nullptr, "bushCarpet", BUSH_CARPET_SORTING_ORDER);
}

CornerCarpet::Options BushCarpetOptions()
{
    CornerCarpet::Options options;
    options.sortByNode = true;
    return options;
}


// Takes the pointer by reference and clears it, so a second call does nothing and the "already
// shown" checks in the view see an empty slot.
void BushRelease(M3GfxImage*& image)
{
    if (image)
        image->Release();
    image = nullptr;
}

void BushRelease(M3GfxAnimation*& anim)
{
    if (anim)
        anim->Release();
    anim = nullptr;
}
} // namespace

// The layer and the cell centre are looked up once here and reused for the pictures and growth
// animations. Without board layers the parent stays null.
BushElementView::BushElementView(Match3::BoardCell& cell, const Match3::BushMech& mech, BushMechView& mechView)
    : _cell(&cell),
      _cellCenterLocalPosition(BoardView::GetLocalPosition(cell.Pos(), 0.5f, 0.5f)),
      _bushLayer(nullptr),
      _mech(&mech),
      _mechView(&mechView),
      _isEven(cell.Pos().IsEven())
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    _bushLayer = layers ? layers->fig2 : nullptr;
}

BushElementView::~BushElementView()
{
    Dispose();
}

// Reads the board model at the time of the call, so the answer changes as neighbours grow or
// vanish. Comparing the parent mech makes an element of another kind below count as no bush.
bool BushElementView::IsBottom() const
{
    const Match3::BoardCell* below = _cell ? _cell->DownCell : nullptr;
    return !below || !below->spreadableElement || below->spreadableElement->ParentMech() != _mech;
}

void BushElementView::PlaceAtCenter(M3GfxImage* image) const
{
    if (image)
        image->Display()->SetLocalPosition(_cellCenterLocalPosition);
}

void BushElementView::PlaceAtCenter(M3GfxAnimation* anim) const
{
    if (anim)
        anim->Display()->SetLocalPosition(_cellCenterLocalPosition);
}

// Does nothing while an image is held, so repeated calls from loading and from completion handlers
// never take a second image and lose track of the first.
void BushElementView::ShowStaticBush()
{
    BushMechGfx* gfx = BushGfx();
    if (!gfx || _elementImage)
        return;
    _elementImage = gfx->GetStaticElement(_isEven, IsBottom(), _bushLayer);
    PlaceAtCenter(_elementImage);
}

void BushElementView::ShowStaticFlower()
{
    BushMechGfx* gfx = BushGfx();
    if (!gfx || _flowerImage)
        return;
    // A negative variation means none was drawn yet, as for a flower that was there at load. The
    // upper argument is 5, one past the last variation, so that 4 can be drawn too.
    if (_flowerVariation < 0)
        _flowerVariation = M3RandomUtil::Range(1, BushMechGfx::FLOWER_VARIATION_COUNT + 1);
    _flowerImage = gfx->GetStaticFlower(_flowerVariation, _bushLayer);
    PlaceAtCenter(_flowerImage);
}

// Takes over the overgrown tile's view, so that it stays visible during growth and is released by
// this view, either at completion or in Dispose.
void BushElementView::ShowAppearing(Match3::Tile* tileToKill)
{
    if (tileToKill)
        if (TilesView* tiles = TilesView::Instance())
            if (tiles->GetTileViewByModel(*tileToKill))
                _killedTileView = tiles->UnlinkTileView(*tileToKill);
    BushMechGfx* gfx = BushGfx();
    // Without art the completion step runs at once, so the tile view is still released and the
    // neighbour above still refreshed.
    if (!gfx) {
        OnAppearingAnimComplete();
        return;
    }
    _elementAppearingAnim = gfx->GetElementAnim(_isEven, _bushLayer);
    PlaceAtCenter(_elementAppearingAnim);
    _elementAppearingAnim->PlayOnce("on", [this](M3GfxAnimation&) { OnAppearingAnimComplete(); });
}

// Runs when growth ends or is cut short. The static image replaces the animation, then the bush
// above is refreshed because it may no longer be the lowest of its clump.
void BushElementView::OnAppearingAnimComplete()
{
    if (_killedTileView)
        _killedTileView->Release();
    _killedTileView = nullptr;
    BushRelease(_elementAppearingAnim);
    ShowStaticBush();
    if (_mechView && _cell)
        _mechView->TryUpdateElementBottomEdgeView(_cell->UpCell);
}

void BushElementView::ShowFlowerAppearing()
{
    BushMechGfx* gfx = BushGfx();
    TryForceFlowerAnimationComplete();
    BushRelease(_flowerImage);
    // Drawn before the animation starts and kept in the field, so ShowStaticFlower later shows the
    // same flower that was seen opening.
    _flowerVariation = M3RandomUtil::Range(1, BushMechGfx::FLOWER_VARIATION_COUNT + 1);
    if (!gfx) {
        OnFlowerAppearingAnimComplete();
        return;
    }
    _flowerAppearingAnim = gfx->GetFlowerAnim(_flowerVariation, _bushLayer);
    PlaceAtCenter(_flowerAppearingAnim);
    _flowerAppearingAnim->PlayOnce("on", [this](M3GfxAnimation&) { OnFlowerAppearingAnimComplete(); });
}

void BushElementView::OnFlowerAppearingAnimComplete()
{
    BushRelease(_flowerAppearingAnim);
    ShowStaticFlower();
}

// Growth and damage share the bush's place, so one of them at most is finished here. Flowering
// runs beside them and has its own method.
void BushElementView::TryForceCurrentElementAnimationComplete()
{
    if (_elementAppearingAnim)
        OnAppearingAnimComplete();
    else if (_elementDamageAnim)
        OnDamageAnimComplete();
}

void BushElementView::TryForceFlowerAnimationComplete()
{
    if (_flowerAppearingAnim)
        OnFlowerAppearingAnimComplete();
}

// Running animations are finished first because their handlers create static pictures; the
// releases below then remove those along with older ones. In the opposite order a static bush
// would remain under the damage animation.
void BushElementView::ShowDamageAndFlowerDestroying()
{
    TryForceCurrentElementAnimationComplete();
    TryForceFlowerAnimationComplete();
    BushRelease(_elementImage);
    BushRelease(_flowerImage);
    BushMechGfx* gfx = BushGfx();
    if (!gfx) {
        ShowStaticBush();
        return;
    }
    _elementDamageAnim = gfx->GetElementAnim(_isEven, _bushLayer);
    PlaceAtCenter(_elementDamageAnim);
    _elementDamageAnim->PlayOnce("damage", [this](M3GfxAnimation&) { OnDamageAnimComplete(); });
    const auto* layers = Match3Scene::CurrentBoardLayers();
    // The burst is not stored in a field: it releases itself after playing, so Dispose has no hold
    // on it.
    M3GfxAnimation* burst = gfx->GetBushBlowFx(true, layers ? layers->explosion.fx : nullptr);
    PlaceAtCenter(burst);
    burst->PlayOnceAndRelease(0.0f);
}

void BushElementView::OnDamageAnimComplete()
{
    BushRelease(_elementDamageAnim);
    ShowStaticBush();
}

// Plays the farewell on the explosion layers and then disposes of the view at once. The leaving
// bush and the burst are kept out of the fields, so they play on after the view has let go of
// everything else.
void BushElementView::ShowDestroyAndSelfDispose()
{
    TryForceCurrentElementAnimationComplete();
    TryForceFlowerAnimationComplete();
    if (_mechView && _cell)
        _mechView->TryUpdateElementBottomEdgeView(_cell->UpCell);
    BushRelease(_elementImage);
    // Must be read before the release below, which clears the pointer and would make the burst
    // choose the variant without a flower.
    const bool withFlower = _flowerImage != nullptr;
    BushRelease(_flowerImage);
    if (BushMechGfx* gfx = BushGfx()) {
        const auto* layers = Match3Scene::CurrentBoardLayers();
        M3GfxAnimation* leaving = gfx->GetElementAnim(_isEven, layers ? layers->explosion.fig2 : nullptr);
        PlaceAtCenter(leaving);
        leaving->PlayOnceAndRelease("off");
        M3GfxAnimation* burst = gfx->GetBushBlowFx(withFlower, layers ? layers->explosion.fx : nullptr);
        PlaceAtCenter(burst);
        burst->PlayOnceAndRelease(0.0f);
    }
    Dispose();
}

// While an animation stands in for the bush there is no image to change; ShowStaticBush asks
// IsBottom afresh when it ends.
void BushElementView::UpdateBottomEdgeView()
{
    if (_elementImage)
        if (BushMechGfx* gfx = BushGfx())
            gfx->UpdateStaticElement(*_elementImage, _isEven, IsBottom());
}

// Can run more than once, as ShowDestroyAndSelfDispose calls it and the destructor calls it again.
// Each released pointer is cleared, so the later call finds nothing to release.
void BushElementView::Dispose()
{
    BushRelease(_elementImage);
    BushRelease(_elementAppearingAnim);
    BushRelease(_elementDamageAnim);
    BushRelease(_flowerImage);
    BushRelease(_flowerAppearingAnim);
    if (_killedTileView)
        _killedTileView->Release();
    _killedTileView = nullptr;
    _mech = nullptr;
    _mechView = nullptr;
}

// The lambda looks up the art block and the layer anew for each piece requested, so the view keeps
// no pointer to either.
BushBgView::BushBgView()
    : SpreadingBgView(BushCarpetOptions(), [](int code) -> M3GfxAnimation* {
          BushMechGfx* gfx = BushGfx();
          return gfx ? gfx->GetBgElement(code, BushCarpetLayer()) : nullptr;
      })
{
}

std::unique_ptr<BushElementView> BushMechView::MakeElementView(Match3::BoardCell& cell)
{
    return std::make_unique<BushElementView>(cell, *_mech, *this);
}

// Puts a loaded bush straight into its resting state without animation: level 1 shows the bush
// alone, level 2 adds the flower.
void BushMechView::ShowLoadedElement(BushElementView& view, const Match3::SpreadableElement& element)
{
    view.ShowStaticBush();
    if (element.Level() > 1)
        view.ShowStaticFlower();
}

// Level 2 is treated as gaining a flower and any other level as losing one, so a drop from 2 to 1
// plays the damage animation.
void BushMechView::OnElementLevelChanged(Match3::BoardCell& elementCell, int elementLevel)
{
    const auto it = _elementViewsByCell.find(&elementCell);
    if (it == _elementViewsByCell.end())
        return;
    if (elementLevel == 2)
        it->second->ShowFlowerAppearing();
    else
        it->second->ShowDamageAndFlowerDestroying();
}

// Accepts a null cell or one without a bush view, so callers can pass the upper neighbour
// unchecked, even at the top of the board.
void BushMechView::TryUpdateElementBottomEdgeView(const Match3::BoardCell* targetCell)
{
    if (!targetCell)
        return;
    if (const auto it = _elementViewsByCell.find(targetCell); it != _elementViewsByCell.end())
        it->second->UpdateBottomEdgeView();
}

std::shared_ptr<const Engine::Sprite> BushMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return CornerCarpet::MainUiSprite("bush.png");
}

} // namespace Norvellan::Game
