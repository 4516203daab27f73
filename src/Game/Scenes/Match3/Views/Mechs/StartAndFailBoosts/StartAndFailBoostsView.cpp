#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/ISpawnableTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
StartAndFailBoostsMechGfx* StartBoostsGfx()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    return gfx ? gfx->mechs().startBoosts.get() : nullptr;
}
} // namespace

void StartAndFailBoostsView::Load(Match3::StartBonusMech* startBonusMech, Match3::ProgressionMech* progressionMech)
{
    _startBonusMech = startBonusMech;
    _progressionMech = progressionMech;
    if (_startBonusMech)
        _subscription = _startBonusMech->listeners.Subscribe(*this);
}

void StartAndFailBoostsView::Clear()
{
    _subscription.Reset();
    _startBonusMech = nullptr;
    _progressionMech = nullptr;
}

void StartAndFailBoostsView::OnStartBoostSpawn(Match3::BoardCell& cell, Match3::Tile& boostTile)
{
    OnBoostSpawn(cell, boostTile);
}

void StartAndFailBoostsView::OnBoostSpawn(const Match3::BoardCell& cell, const Match3::Tile& tile)
{
    if (StartAndFailBoostsMechGfx* gfx = StartBoostsGfx(); gfx && BoosterFx::FxLayer()) {
        M3GfxAnimation* sparkle = gfx->GetBoostAppearEffect(BoosterFx::FxLayer());
        BoosterFx::PlaceAtCell(*sparkle, cell.Pos());
        sparkle->PlayOnceAndRelease();
    }
    if (auto* spawnable = dynamic_cast<ISpawnableTileView*>(BoosterFx::ViewOf(&tile)))
        spawnable->ShowStartSpawn();
}

void StartAndFailBoostsView::OnBrushSpawn()
{
    StartAndFailBoostsMechGfx* gfx = StartBoostsGfx();
    if (!gfx)
        return;
    // Over the board's middle: the brush is a picture of the board's world,
    // and the interface's upper layer is a canvas it would not show on.
    const BoardView* board = BoardView::Instance();
    if (!board || !BoosterFx::FxLayer())
        return;
    M3GfxAnimation* brush = gfx->GetBrushAnimation(BoosterFx::FxLayer());
    const Engine::Rect rect = BoardView::GetLocalRect(board->BoardArea());
    brush->Display()->SetLocalPosition({rect.x + rect.width * 0.5f, rect.y - rect.height * 0.5f, 0.0f});
    brush->PlayOnceAndRelease();
}

} // namespace Norvellan::Game
