/*
 * Shows jam as a corner carpet plus one bubbling image on each hidden cell. JamMechView listens to
 * the model: loading subscribes, gives the carpet the cells' positions and the board's area, then
 * places the bubbles, and each removed cell is passed to JamBgView, which takes it out of the
 * carpet and plays a burst. The map from cell to bubbles records which images are still held, so
 * that each is released once, on removal or on clear.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jam/JamMechView.h"

#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jam/JamMechGfx.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// Null when there are no scene graphics or they hold no jam art, so a caller has to check before
// drawing.
JamMechGfx* JamGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().jam.get() : nullptr;
}

// Over the tiles (2 and 3), under the bursts and the bubbling.
constexpr int JAM_LAYER_SORTING_ORDER = 4;

Engine::Transform* JamCarpetLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return CornerCarpet::SortedRoot(layers ? layers->front : nullptr, "jamCarpet", JAM_LAYER_SORTING_ORDER);
}

CornerCarpet::Options JamCarpetOptions()
{
    CornerCarpet::Options options;
    options.sameFrameShortcut = true;
    options.shiftOldPieceOrder = true;
    options.newPieceFirst = true;
    return options;
}
} // namespace

JamBgView::JamBgView()
    : _carpet(JamCarpetOptions(), [](int code) -> M3GfxAnimation* {
          // The art and the layer are looked up on each call, so nothing here depends on their
          // existing when the view is constructed.
          JamMechGfx* gfx = JamGfx();
          return gfx ? gfx->GetElement(code, JamCarpetLayer()) : nullptr;
      })
{
}

void JamBgView::Load(const std::vector<Match3Core::GridCell>& elementCells, const Match3Core::GridRect& area)
{
    _carpet.Load(elementCells, area);
}

void JamBgView::OnElementDestroyed(const Match3Core::GridCell& cell)
{
    // The carpet changes first and without the graphics check, so the cell leaves it even when no
    // burst can be played.
    _carpet.RemoveCell(cell);
    JamMechGfx* gfx = JamGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx)
        return;
    M3GfxAnimation* burst = gfx->GetBlowFx(layers ? layers->explosion.fx : nullptr);
    burst->Display()->SetLocalPosition(BoardView::GetLocalPosition(cell, 0.5f, 0.5f));
    burst->PlayOnceAndRelease(0.0f);
}

void JamBgView::Clear()
{
    _carpet.Clear();
}

void JamMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    std::vector<Match3Core::GridCell> cells;
    for (const Match3::BoardCell* cell : _mech->HiddenCells())
        cells.push_back(cell->Pos());
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const QuillmereLevelRound* round = roundView ? roundView->LevelRound() : nullptr;
    const Match3::BoardMech* board = round ? round->View().Board() : nullptr;
    _bgView.Load(cells, board ? board->Area() : Match3Core::GridRect{});
    JamMechGfx* gfx = JamGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx)
        return;
    for (const Match3::BoardCell* cell : _mech->HiddenCells()) {
        M3GfxImage* bubbles = gfx->GetBubblesFx(layers ? layers->front : nullptr);
        bubbles->Display()->SetLocalPosition(BoardView::GetLocalPosition(*cell, 0.5f, 0.5f));
        // The cell's address is the key, and OnJamCellRemoved looks the image up by the same
        // address, so the model's cells must stay in place while this map holds them.
        _bubblesFxsByCell[cell] = bubbles;
    }
}

void JamMechView::PerformClear()
{
    // The subscription ends first, so that no removal can reach the map while its images are being
    // released.
    _subscription.Reset();
    _bgView.Clear();
    for (auto& [cell, bubbles] : _bubblesFxsByCell)
        bubbles->Release();
    _bubblesFxsByCell.clear();
}

void JamMechView::OnJamCellRemoved(Match3::BoardCell& cell)
{
    _bgView.OnElementDestroyed(cell.Pos());
    if (const auto it = _bubblesFxsByCell.find(&cell); it != _bubblesFxsByCell.end()) {
        it->second->Release();
        // Erased once released, or PerformClear would release the same image a second time.
        _bubblesFxsByCell.erase(it);
    }
}

std::shared_ptr<const Engine::Sprite> JamMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return CornerCarpet::MainUiSprite("jam.png");
}

bool JamMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    return tapCell.hasJam;
}

} // namespace Norvellan::Game
