/*
 * Shows foliage as leaf figures over a carpet and plays its sounds. A leaf view either appears at
 * once or grows over a tile whose view it takes over, then settles into a static picture.
 * Destroying it hands the exit to animations that release themselves, so the view can go straight
 * away. The carpet view turns a node code into a picture and a rotation through a fixed table. Art
 * and layers are looked up at each use.
 */
#include "Game/Scenes/Match3/Views/Mechs/Foliage/FoliageMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElement.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Foliage/FoliageMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// Null while there is no M3Gfx instance or no foliage art; callers then skip the drawing but still
// finish their own state changes.
FoliageMechGfx* FoliageGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().foliage.get() : nullptr;
}

// Under the tiles it grows from; its pieces sort among themselves.
constexpr int FOLIAGE_CARPET_SORTING_ORDER = 1;

Engine::Transform* FoliageCarpetLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return CornerCarpet::SortedRoot(layers ? layers->foliageBack : nullptr, "foliageCarpet",
                                    FOLIAGE_CARPET_SORTING_ORDER);
}

CornerCarpet::Options FoliageCarpetOptions()
{
    CornerCarpet::Options options;
    options.sortByNode = true;
    options.newPieceFirst = true;
    return options;
}

Engine::Transform* FoliageFigureLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->fig2 : nullptr;
}
} // namespace

// The index is the node code, so the order of the rows matters. Codes with one bit set (1, 2, 4,
// 8) share picture 0 in four turns, and codes with three bits share picture 3. Two-bit codes use
// picture 1, except 6 and 9, which use picture 2 in two turns. Code 0 draws nothing and code 15
// uses picture 4 unturned.
const std::array<FoliageBgView::NodeSpriteInfo, 16> FoliageBgView::_nodeSpriteInfos{{
    {-1, 0},
    {0, 0},
    {0, -90},
    {1, 0},
    {0, 90},
    {1, 90},
    {2, 0},
    {3, 0},
    {0, 180},
    {2, 90},
    {1, -90},
    {3, -90},
    {1, 180},
    {3, 90},
    {3, 180},
    {4, 0},
}};

// The variation is picked once, so the growth, the still leaf and the exit all show the same leaf.
FoliageElementView::FoliageElementView(Match3::BoardCell& cell)
    : _cell(&cell), _variation(M3RandomUtil::Range(1, FoliageMechGfx::VARIATION_COUNT + 1))
{
}

FoliageElementView::~FoliageElementView()
{
    Dispose();
}

void FoliageElementView::ShowInstantly()
{
    FoliageMechGfx* gfx = FoliageGfx();
    // An existing picture is kept; taking a second would lose the pointer needed to release the
    // first.
    if (!gfx || _elementImage)
        return;
    _elementImage = gfx->GetStaticElement(_variation, FoliageFigureLayer());
    _elementImage->Display()->SetLocalPosition(BoardView::GetLocalPosition(_cell->Pos(), 0.5f, 0.5f));
}

void FoliageElementView::ShowAppearing(Match3::Tile* tileToKill)
{
    if (tileToKill)
        if (TilesView* tiles = TilesView::Instance())
            if (tiles->GetTileViewByModel(*tileToKill))
                _killedTileView = tiles->UnlinkTileView(*tileToKill);
    FoliageMechGfx* gfx = FoliageGfx();
    if (!gfx) {
        // Without art no animation will end, so the end step runs now and the tile's view is still
        // released.
        OnAppearingAnimComplete();
        return;
    }
    _appearingAnim = gfx->GetElementAnim(_variation, FoliageFigureLayer());
    _appearingAnim->Display()->SetLocalPosition(BoardView::GetLocalPosition(_cell->Pos(), 0.5f, 0.5f));
    _appearingAnim->PlayOnce("on", [this](M3GfxAnimation&) { OnAppearingAnimComplete(); });
}

void FoliageElementView::OnAppearingAnimComplete()
{
    // The still leaf goes up before the growth is released, so the leaf doesn't vanish in between.
    ShowInstantly();
    ReleaseGrowth();
}

void FoliageElementView::ReleaseGrowth()
{
    if (_appearingAnim)
        _appearingAnim->Release();
    _appearingAnim = nullptr;
    if (_killedTileView)
        _killedTileView->Release();
    _killedTileView = nullptr;
}

void FoliageElementView::ShowDestroyAndSelfDispose()
{
    if (_appearingAnim)
        OnAppearingAnimComplete();
    Engine::Vector3 position = BoardView::GetLocalPosition(_cell->Pos(), 0.5f, 0.5f);
    if (_elementImage) {
        // Read before the release, after which the picture is no longer this view's to use. The
        // cell's centre stands in if there is no picture.
        position = _elementImage->Display()->LocalPosition();
        _elementImage->Release();
        _elementImage = nullptr;
    }
    if (FoliageMechGfx* gfx = FoliageGfx()) {
        const auto* layers = Match3Scene::CurrentBoardLayers();
        Engine::Transform* layer = layers ? layers->explosion.fig2 : nullptr;
        M3GfxAnimation* leaving = gfx->GetElementAnim(_variation, layer);
        leaving->Display()->SetLocalPosition(position);
        // The exit and the burst release themselves and aren't stored here, so Dispose below
        // doesn't cut them short.
        leaving->PlayOnceAndRelease("off");
        M3GfxAnimation* burst = gfx->GetElementBlowFx(layer);
        burst->Display()->SetLocalPosition(position);
        burst->PlayOnceAndRelease(0.0f);
    }
    Dispose();
}

// Drops everything without a show. Pointers are cleared as they are released, so the destructor
// can run it again after ShowDestroyAndSelfDispose.
void FoliageElementView::Dispose()
{
    ReleaseGrowth();
    if (_elementImage)
        _elementImage->Release();
    _elementImage = nullptr;
}

FoliageBgView::FoliageBgView()
    : SpreadingBgView(FoliageCarpetOptions(), [](int code) -> M3GfxAnimation* {
          // Code 10, for example, gives picture 1 turned by -90 degrees; a code outside 0 to 15
          // throws.
          const NodeSpriteInfo& info = _nodeSpriteInfos.at(static_cast<std::size_t>(code));
          FoliageMechGfx* gfx = FoliageGfx();
          if (!gfx || info.spriteIndex < 0)
              return nullptr;
          M3GfxAnimation* piece = gfx->GetBgElement(info.spriteIndex, FoliageCarpetLayer());
          // Set even when the rotation is 0, since a reused piece may still carry an earlier turn.
          piece->Display()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(info.rotation)});
          return piece;
      })
{
}

std::unique_ptr<FoliageElementView> FoliageMechView::MakeElementView(Match3::BoardCell& cell)
{
    return std::make_unique<FoliageElementView>(cell);
}

void FoliageMechView::ShowLoadedElement(FoliageElementView& view, const Match3::SpreadableElement&)
{
    view.ShowInstantly();
}

void FoliageMechView::OnElementSpawnShown()
{
    ElementViewKit::PlaySound("leaf_create");
}

void FoliageMechView::OnElementDestroyShown()
{
    ElementViewKit::PlaySound("leaf_destroy");
}

std::shared_ptr<const Engine::Sprite> FoliageMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return CornerCarpet::MainUiSprite("foliage.png");
}

bool FoliageMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    // Cells without a foliage view return false and make no sound.
    if (!_elementViewsByCell.count(&tapCell))
        return false;
    ElementViewKit::PlaySound("leaf_tap");
    return true;
}

} // namespace Norvellan::Game
