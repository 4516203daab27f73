/*
 * Draws grass as two carpets, one per level, and keeps them in step with the grass model through
 * its listener events. GrassMechView sorts the loaded elements into one cell list per level and
 * forwards later changes to its two GrassBgView objects, which add or remove cells in their
 * CornerCarpet and play a one-shot effect at the cell. The carpets get their pieces through a
 * callback that looks the art up at each call, so missing art gives no piece. Loading subscribes
 * to the model; clearing drops that subscription before it empties the carpets.
 */
#include "Game/Scenes/Match3/Views/Mechs/Grass/GrassMechView.h"

#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassElement.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Grass/GrassMechGfx.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
GrassMechGfx* GrassGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().grass.get() : nullptr;
}

// Both levels share one sorted root, so level 2 lies over level 1.
Engine::Transform* GrassCarpetLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return CornerCarpet::SortedRoot(layers ? layers->back : nullptr, "grassCarpet", 1);
}

CornerCarpet::Options GrassCarpetOptions()
{
    CornerCarpet::Options options;
    options.sameFrameShortcut = true;
    options.shiftOldPieceOrder = true;
    options.newPieceFirst = true;
    return options;
}

Match3Core::GridRect GrassBoardArea()
{
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const QuillmereLevelRound* round = roundView ? roundView->LevelRound() : nullptr;
    const Match3::BoardMech* board = round ? round->View().Board() : nullptr;
    // A missing link between the round view, the round and its board gives a default rectangle
    // instead of a null dereference.
    return board ? board->Area() : Match3Core::GridRect{};
}

void PlayGrassEffectAt(M3GfxAnimation* fx, const Match3Core::GridCell& cell)
{
    // Null is accepted here so that callers can pass on a getter's result unchecked.
    if (!fx)
        return;
    fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(cell, 0.5f, 0.5f));
    fx->PlayOnceAndRelease(0.0f);
}
} // namespace

// The callback captures the level by value and not the view, so it doesn't depend on this object's
// address.
GrassBgView::GrassBgView(int level)
    : _level(level), _carpet(GrassCarpetOptions(), [level](int code) -> M3GfxAnimation* {
          GrassMechGfx* gfx = GrassGfx();
          return gfx ? gfx->GetElement(level, code, GrassCarpetLayer()) : nullptr;
      })
{
}

void GrassBgView::Load(const std::vector<Match3Core::GridCell>& elementCells, const Match3Core::GridRect& area)
{
    _carpet.Load(elementCells, area);
}

void GrassBgView::OnElementSpawn(const Match3Core::GridCell& cell)
{
    _carpet.AddCell(cell);
    // A created element adds its cell to both carpets, so this check keeps one creation from
    // asking for two growth effects.
    if (_level != 2)
        return;
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (GrassMechGfx* gfx = GrassGfx())
        PlayGrassEffectAt(gfx->GetSpawnFx(layers ? layers->back : nullptr), cell);
}

void GrassBgView::OnElementDestroyed(const Match3Core::GridCell& cell)
{
    _carpet.RemoveCell(cell);
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (GrassMechGfx* gfx = GrassGfx())
        PlayGrassEffectAt(gfx->GetFx(_level, layers ? layers->explosion.fx : nullptr), cell);
}

void GrassBgView::Clear()
{
    _carpet.Clear();
}

GrassMechView::GrassMechView() : _bgView1(1), _bgView2(2) {}

void GrassMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    std::vector<Match3Core::GridCell> level1;
    std::vector<Match3Core::GridCell> level2;
    for (const auto& element : _mech->Elements()) {
        // The tests overlap on purpose: a level-2 element lands in both lists, a level-1 element
        // in the first only and a level-0 element in neither.
        if (element->Level() > 0)
            level1.push_back(element->Cell().Pos());
        if (element->Level() > 1)
            level2.push_back(element->Cell().Pos());
    }
    const Match3Core::GridRect area = GrassBoardArea();
    _bgView1.Load(level1, area);
    _bgView2.Load(level2, area);
}

void GrassMechView::PerformClear()
{
    _subscription.Reset();
    _bgView1.Clear();
    _bgView2.Clear();
}

void GrassMechView::OnElementLevelChanged(Match3::GrassElement& element)
{
    // A new level of 1 means the upper layer is gone: a change from 2 to 1 takes the cell off the
    // level-2 carpet and leaves the level-1 carpet alone. Another level puts the cell on the
    // level-2 carpet.
    if (element.Level() == 1)
        _bgView2.OnElementDestroyed(element.Cell().Pos());
    else
        _bgView2.OnElementSpawn(element.Cell().Pos());
}

void GrassMechView::OnElementDestroyed(Match3::GrassElement& element)
{
    // Only the lower carpet is touched, because single cells leave the upper one through
    // OnElementLevelChanged.
    _bgView1.OnElementDestroyed(element.Cell().Pos());
}

void GrassMechView::OnElementCreated(Match3::GrassElement& element)
{
    _bgView1.OnElementSpawn(element.Cell().Pos());
    _bgView2.OnElementSpawn(element.Cell().Pos());
}

std::shared_ptr<const Engine::Sprite> GrassMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return CornerCarpet::MainUiSprite("grass.png");
}

} // namespace Norvellan::Game
