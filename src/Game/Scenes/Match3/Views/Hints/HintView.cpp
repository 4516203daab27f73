/*
 * Picks a move to suggest while the board rests and shows it through the tiles' own hint
 * animations and an outline round the cells. The juggler drives UpdateM3, the countdown decides
 * when ShowHint runs, and FillHintData takes the best match or, failing that, a booster turn.
 * ShowFrame starts one highlight per cell, and the last to finish switches the outline off, while
 * the hint itself stays active until HideHint or Clear. Load supplies the round and its view,
 * without which FillHintData finds nothing. The cell, node and point vectors are members reused
 * from hint to hint.
 */
#include "Game/Scenes/Match3/Views/Hints/HintView.h"

#include "Core/Random.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"
#include "Engines/Match3/Models/Mechs/Painter/PainterMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Match/MatchMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/LineRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
using Match3Core::GridCell;
using Match3Core::GridDir;
using Match3Core::GridNode;

Engine::Transform* BackLayer()
{
    const Match3Scene* scene = Match3Scene::Instance();
    return scene ? scene->References().boardLayers.back : nullptr;
}

// Reduces a distance to its direction, so that the corner offset in FillRoundedPathPoints is the
// same for a long side as for a short one. Equal coordinates give 0, which leaves that axis alone.
float Sign(int v)
{
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}
} // namespace

HintView::~HintView()
{
    // Another HintView may have been loaded since and taken the static pointer, so only the
    // current holder empties it.
    if (_currentInstance == this)
        _currentInstance = nullptr;
}

void HintView::Load(QuillmereLevelRound& round)
{
    _currentInstance = this;
    _levelRoundView = LevelRoundView::Instance();
    _levelRound = &round;
    if (M3Gfx* gfx = M3Gfx::Instance(); gfx && gfx->hint().IsInitialized()) {
        _selectionFrame = gfx->hint().GetFrame(BackLayer());
        _selectionFrame->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        // The true argument matters if the line sits on an inactive child. The lookup also comes
        // before the frame is switched off below.
        _frameLineRenderer = _selectionFrame->Display()->GetGameObject().GetComponentInChildren<Engine::LineRenderer>(true);
        _selectionFrame->Display()->GetGameObject().SetActive(false);
        // A hint's white cell frames join the back layer from their pool:
        // room there for all the pool holds.
        const BoardMechGfx* board = gfx->mechs().board.get();
        if (Engine::Transform* back = BackLayer(); back && board && board->IsInitialized())
            back->ReserveChildren(back->ChildCount() + board->WhiteCellFramePool().PooledInstanceCount());
    }
    if (const MatchMechView* matchView = _levelRoundView ? _levelRoundView->GetMechView<MatchMechView>() : nullptr)
        matchView->ReserveBestMatchQuery();
    // The first hint of a level allocates nothing either.
    _shownHint.cells.reserve(ROOM_FOR_HINT_CELLS);
    // One more than the cells, because ShowHint can list the swapped tile's view on top of one
    // view per cell.
    _hintedTileViews.reserve(ROOM_FOR_HINT_CELLS + 1);
    _whiteCellsFrameAnims.reserve(ROOM_FOR_HINT_CELLS);
    // For 16 cells this is room for 64 nodes, and for 128 points in the two vectors below.
    _frameNodes.reserve(4 * ROOM_FOR_HINT_CELLS);
    _framePoints.reserve(8 * ROOM_FOR_HINT_CELLS);
    _framePositions.reserve(8 * ROOM_FOR_HINT_CELLS);
    if (_frameLineRenderer) {
        // The line's present points are copied, given room and handed back, so its shape does not
        // change here.
        std::vector<Engine::Vector3> points = _frameLineRenderer->Positions();
        points.reserve(8 * ROOM_FOR_HINT_CELLS);
        _frameLineRenderer->SetPositions(std::move(points));
    }
    _countdown.Load();
    _hintIsActive = false;
    // The juggler has to be active already, which is why LevelRoundView::Load activates it before
    // it loads this view. Otherwise the hint is not registered and UpdateM3 gets no calls from it.
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(this);
        _registered = true;
    }
}

void HintView::Activate()
{
    _countdown.Activate();
}

void HintView::Deactivate()
{
    // The countdown is stopped whether or not a hint is showing, as its call stands first in the
    // condition.
    if (_countdown.Deactivate() && _hintIsActive)
        HideHint();
}

void HintView::UpdateM3()
{
    const M3Juggler* juggler = M3Juggler::Instance();
    // ShowHint sets _hintIsActive even when it finds nothing, so the search for a move runs once
    // per rest and not every frame. Without a juggler the countdown is stepped by zero time.
    if (_countdown.Step(juggler ? juggler->DeltaTime() : 0.0f) && !_hintIsActive)
        ShowHint();
}

HintView::HintData HintView::GetHintData() const
{
    // Fills a struct of its own, so asking does not disturb _shownHint, which belongs to the hint
    // on screen.
    HintData data;
    FillHintData(data);
    return data;
}

// Every field is reset before the first early return, so empty cells reliably mean that there is
// nothing to show, and data left from an earlier hint cannot leak through. Clearing the vector
// instead of replacing it keeps its memory. When a booster offers several directions, one is drawn
// at random on each call, so two calls on the same board may differ; ShowHint therefore fills once
// and takes tile, cells and move from that one result.
void HintView::FillHintData(HintData& data) const
{
    data.cells.clear();
    data.tile = nullptr;
    data.direction = GridDir();
    data.frameType = FrameType::None;
    data.move = {};
    if (!_levelRound || !_levelRoundView)
        return;
    const Match3::MatchMech::HypotheticalMatchData* match = nullptr;
    if (const MatchMechView* matchView = _levelRoundView->GetMechView<MatchMechView>())
        match = matchView->GetBestMatchOnField();

    if (!match) {
        const Match3::PainterMech::BoostSwapTurn boost = Match3::PainterMech::CheckBoostSwapTriggerTurns(
            _levelRound->FindMech<Match3::NearbyPosActionMech>(), _levelRound->View().UnhiddenCells(), true);
        // With a zero dir the direction is drawn from dirs, so an empty dirs has to be turned away
        // here.
        if (!boost.found || !boost.boostTile || (boost.dir == GridDir::ZERO && boost.dirs.empty()))
            return;
        // The view's own random source: the round's seeded one stays untouched.
        const GridDir dir = boost.dir != GridDir::ZERO
                                ? boost.dir
                                : boost.dirs[static_cast<std::size_t>(
                                      Engine::Random::Range(0, static_cast<int>(boost.dirs.size())))];
        const GridCell from = boost.boostTile->NearestGridCell();
        const GridCell to = from.GetAdjCell(dir);
        data.cells = {from, to};
        data.tile = boost.boostTile;
        data.direction = dir;
        data.frameType = FrameType::WithSpark;
        // A zero dir means that no particular swap is asked for: the move then names the booster
        // by its id, and the drawn direction only serves the display. Otherwise the move is the
        // swap of the two cells.
        data.move = boost.dir == GridDir::ZERO ? Match3::TurnAction(boost.boostTile->Id()) : Match3::TurnAction(from, to);
        return;
    }

    for (const Match3::BoardCell* cell : match->cells)
        data.cells.push_back(cell->Pos());
    data.tile = match->tileToSwap;
    const GridCell from = match->tileToSwap ? match->tileToSwap->NearestGridCell() : GridCell();
    // Without a cell to swap into, the move starts and ends on the same cell.
    const GridCell to = match->cellToSwap ? match->cellToSwap->Pos() : from;
    data.direction = GridDir::FromTo(from, to);
    data.move = Match3::TurnAction(from, to);
    // The last entry of types() is the one shown without a frame, so this depends on the order of
    // that list. With five types, index 4 would give None and indices 0 to 3 Simple.
    const int plainRowOfThree = static_cast<int>(Match3::MatchMech::types().size()) - 1;
    data.frameType = match->indexOfMatchType == plainRowOfThree ? FrameType::None : FrameType::Simple;
    return;
}

// Cells that are not empty also prove that _levelRoundView is set, because FillHintData returns
// before adding any without it; the loop below relies on that. The move is reset first, so a hint
// that finds nothing does not leave the previous one in LastHintedTurnAction.
void HintView::ShowHint()
{
    _hintIsActive = true;
    _lastHintedTurnAction = {};
    HintData& data = _shownHint;
    FillHintData(data);
    // Nothing to show: the hint stays "shown" until the board moves again.
    if (data.cells.empty())
        return;
    _lastHintedTurnAction = data.move;
    const TilesView* tilesView = TilesView::Instance();
    if (data.tile && tilesView)
        if (TileView* view = tilesView->GetTileViewByModel(*data.tile)) {
            view->ShowHintSwap(data.direction);
            // The same view can enter the list again through its cell in the loop below, and
            // HideHint then reaches it twice.
            _hintedTileViews.push_back(view);
        }
    for (const GridCell& pos : data.cells) {
        const Match3::BoardCell* cell = _levelRoundView->GetBoardCell(pos);
        if (!cell || !cell->fixedTile || !tilesView)
            continue;
        if (TileView* view = tilesView->GetTileViewByModel(*cell->fixedTile)) {
            view->ShowHint();
            _hintedTileViews.push_back(view);
        }
    }
    // The cell the tile would move to joins the outline only now, after the loop, so a tile found
    // only there is framed but does not play ShowHint. For a booster at (3,4) going right, the
    // cells are already (3,4) and (3,5), so the target (3,5) is found and nothing is added.
    if (data.tile) {
        const GridCell target = data.tile->NearestGridCell().GetAdjCell(data.direction);
        if (std::find(data.cells.begin(), data.cells.end(), target) == data.cells.end())
            data.cells.push_back(target);
    }
    ShowFrame(data.cells, data.frameType);
}

// With FrameType::None neither highlights nor outline appear, and the hint consists of the tile
// animations alone. Otherwise the highlights time the outline: each plays once and reports to
// OnWhiteCellAnimDone.
void HintView::ShowFrame(const std::vector<GridCell>& cells, FrameType frameType)
{
    M3Gfx* gfx = M3Gfx::Instance();
    if (frameType == FrameType::None || !gfx || !_selectionFrame)
        return;
    Engine::Transform* back = BackLayer();
    for (const GridCell& cell : cells) {
        M3GfxAnimation* highlight = gfx->mechs().board->GetWhiteCellFrame(back);
        // Listed before it plays, since the completion callback looks it up in this list.
        _whiteCellsFrameAnims.push_back(highlight);
        highlight->Display()->SetLocalPosition(BoardView::GetLocalPosition(cell, 0.5f, 0.5f));
        highlight->PlayOnce("helpFrame", [this](M3GfxAnimation& anim) { OnWhiteCellAnimDone(anim); });
    }
    _selectionFrame->Display()->GetGameObject().SetActive(true);

    if (frameType == FrameType::WithSpark && cells.size() >= 2) {
        const GridCell a = cells[0];
        const GridCell b = cells[1];
        // Side by side: the shared edge is vertical and the spark runs along it.
        const bool sideBySide = a.row == b.row;
        M3GfxAnimation* spark = sideBySide ? gfx->hint().GetHorizontalSpark(back) : gfx->hint().GetVerticalSpark(back);
        // The spark sits in the middle of the shared edge, and taking the larger column or row
        // makes the order of the two cells irrelevant. For (3,4) and (3,5) that is the left edge
        // of (3,5), halfway down; for (3,4) and (4,4) it is the top edge of (4,4), halfway across.
        const Engine::Vector3 at = sideBySide
                                       ? BoardView::GetLocalPosition(GridCell(a.row, std::max(a.col, b.col)), 0.5f, 0.0f)
                                       : BoardView::GetLocalPosition(GridCell(std::max(a.row, b.row), a.col), 0.0f, 0.5f);
        spark->Display()->SetLocalPosition(at);
        // The spark is not in _whiteCellsFrameAnims, so it has no say in when the outline goes.
        spark->PlayOnceAndRelease();
    }

    if (!_frameLineRenderer)
        return;
    FillBoundPathNodes(cells, _frameNodes);
    FillRoundedPathPoints(_frameNodes, _framePoints);
    _framePositions.clear();
    for (const Match3Core::GridPoint& point : _framePoints)
        _framePositions.push_back({point.col * BoardView::CELL_SIZE, -point.row * BoardView::CELL_SIZE, 0.0f});
    _frameLineRenderer->SetPositions(_framePositions);
}

void HintView::OnWhiteCellAnimDone(M3GfxAnimation& animation)
{
    const auto found = std::find(_whiteCellsFrameAnims.begin(), _whiteCellsFrameAnims.end(), &animation);
    // An animation that HideFrame has already released is no longer listed, so a late callback
    // does not release it a second time.
    if (found == _whiteCellsFrameAnims.end())
        return;
    _whiteCellsFrameAnims.erase(found);
    animation.Release();
    // With four cells, the first three callbacks only shorten the list and the fourth hides the
    // outline.
    if (_whiteCellsFrameAnims.empty())
        HideFrame();
}

// Reached from the last highlight's callback, when the list is already empty and only the outline
// is left, and from HideHint, which may cut highlights short and so has to release them here.
void HintView::HideFrame()
{
    for (M3GfxAnimation* highlight : _whiteCellsFrameAnims)
        highlight->Release();
    _whiteCellsFrameAnims.clear();
    if (_selectionFrame)
        _selectionFrame->Display()->GetGameObject().SetActive(false);
}

// Can be false while HintIsActive is true: after the highlights have run out, for a hint without a
// frame, or when no move was found.
bool HintView::FrameIsShown() const
{
    return _selectionFrame && _selectionFrame->Display()->GetGameObject().ActiveSelf();
}

// _lastHintedTurnAction is kept, so the move can still be read after its hint has gone; the next
// ShowHint or Clear resets it.
void HintView::HideHint()
{
    _hintIsActive = false;
    for (TileView* view : _hintedTileViews)
        view->HideHint();
    HideFrame();
    _hintedTileViews.clear();
}

void HintView::Clear()
{
    if (_registered) {
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(this);
        _registered = false;
    }
    // Has to come before the pointers are dropped below, because HideHint still needs the listed
    // tile views and the selection frame.
    if (_countdown.Deactivate() && _hintIsActive)
        HideHint();
    _hintIsActive = false;
    _hintedTileViews.clear();
    _lastHintedTurnAction = {};
    // The frame may have gone back to its pool by another way, and is released only if it has not.
    if (_selectionFrame && !_selectionFrame->IsInPool())
        _selectionFrame->Release();
    _selectionFrame = nullptr;
    _frameLineRenderer = nullptr;
    _levelRoundView = nullptr;
    _levelRound = nullptr;
    if (_currentInstance == this)
        _currentInstance = nullptr;
}

std::vector<GridNode> HintView::GetBoundPathNodesFromCells(const std::vector<GridCell>& cells)
{
    std::vector<GridNode> nodes;
    FillBoundPathNodes(cells, nodes);
    return nodes;
}

// Walks the outline with the set on its right hand, looking at the two cells ahead of each node.
// Only the right one in the set means a straight side, so the node is passed without being stored.
// Otherwise the node is a corner: left if the cell ahead on the left is in the set, right if
// neither is. For the single cell (0,0) the result is (0,0), (0,1), (1,1), (1,0).
void HintView::FillBoundPathNodes(const std::vector<GridCell>& cells, std::vector<GridNode>& nodes)
{
    nodes.clear();
    if (cells.empty())
        return;
    const auto inSet = [&cells](GridCell cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); };
    // The topmost row's leftmost cell has no cell of the set above it or to its left. Its top left
    // node is therefore a true corner that the outline passes once, which makes returning to it a
    // sound end condition.
    const GridCell first = *std::min_element(cells.begin(), cells.end(), [](GridCell a, GridCell b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    const GridNode start = first.TopLeftNode();
    nodes.push_back(start);
    GridDir dir = GridDir::RIGHT;
    GridNode node = start + dir.Vector();
    // A walk round a connected set visits each node side at most once; a set
    // that is not connected must not hang the view.
    const std::size_t maxSteps = 16 * cells.size() + 16;
    for (std::size_t step = 0; step < maxSteps && !(node == start); ++step) {
        const bool frontRight = inSet(node.GetAdjCell(dir.Cw45Dir()));
        const bool frontLeft = inSet(node.GetAdjCell(dir.Ccw45Dir()));
        if (frontRight && !frontLeft) {
            node = node + dir.Vector();
            continue;
        }
        nodes.push_back(node);
        // The node stays where it is; the next step looks ahead from it in the new direction.
        dir = frontLeft ? dir.Ccw90Dir() : dir.Cw90Dir();
    }
}

std::vector<Match3Core::GridPoint> HintView::GetRoundedPathPoints(const std::vector<GridNode>& nodes)
{
    std::vector<Match3Core::GridPoint> points;
    FillRoundedPathPoints(nodes, points);
    return points;
}

void HintView::FillRoundedPathPoints(const std::vector<GridNode>& nodes, std::vector<Match3Core::GridPoint>& points)
{
    points.clear();
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const GridNode& node = nodes[i];
        // Adding count before subtracting keeps the unsigned index from wrapping at i = 0. An
        // empty list does not enter the loop, so there is no division by zero.
        const GridNode& previous = nodes[(i + count - 1) % count];
        const GridNode& next = nodes[(i + 1) % count];
        const auto towards = [&node](const GridNode& other) {
            return Match3Core::GridPoint(node.row + Sign(other.row - node.row) * NODES_FRAME_CORNER_OFFSET,
                                         node.col + Sign(other.col - node.col) * NODES_FRAME_CORNER_OFFSET);
        };
        // The point towards the previous node comes first, so the line arrives along one side,
        // cuts the corner and leaves along the other. Node (0,0) between (1,0) and (0,1) gives
        // (0.07, 0) and then (0, 0.07).
        points.push_back(towards(previous));
        points.push_back(towards(next));
    }
}

} // namespace Norvellan::Game
