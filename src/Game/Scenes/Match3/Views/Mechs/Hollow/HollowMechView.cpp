/*
 * Covers the hollow cells at load and, as each is uncovered, redraws the board, plays its cover
 * away, brings back the edge elements and tells the subscribers. The current view is published
 * through M3SceneState, where CurrentInstance reads it. _viewsByPos holds only covers still lying
 * on cells, while the mech's HiddenCells says which cells are hollow. OnHollowCellRemoved
 * therefore counts on the mech having dropped the cell from that list before it calls.
 */
#include "Game/Scenes/Match3/Views/Mechs/Hollow/HollowMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Hollow/HollowMechGfx.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
// Null without an art kit as well as when the kit has no hollow block. Loading then goes on
// without covers.
HollowMechGfx* HollowGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().hollow.get() : nullptr;
}

void RedrawBoardOfHollows()
{
    if (BoardMechView* board = BoardMechView::Instance())
        board->Redraw();
}
} // namespace

HollowMechView::~HollowMechView()
{
    // Cleared only while it still points here, so destroying an old view does not unregister a
    // newer one that has taken its place.
    if (M3SceneState* state = M3SceneState::Instance(); state && state->hollowMechView == this)
        state->hollowMechView = nullptr;
}

HollowMechView* HollowMechView::CurrentInstance()
{
    const M3SceneState* state = M3SceneState::Instance();
    return state ? state->hollowMechView : nullptr;
}

void HollowMechView::PerformLoad()
{
    if (M3SceneState* state = M3SceneState::Instance())
        state->hollowMechView = this;
    _subscription = _mech->listeners.Subscribe(*this);
    // Gathered once per load; the same list serves hiding here and showing again in
    // OnHollowCellRemoved.
    if (const LevelRoundView* roundView = LevelRoundView::Instance())
        _edgeElementContainsMechViews = roundView->GetMechViewsOfType<IEdgeElementContainsMechView>();
    HollowMechGfx* gfx = HollowGfx();
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance();
    for (const Match3::BoardCell* cell : _mech->HiddenCells()) {
        const Match3Core::GridCell pos = cell->Pos();
        if (gfx) {
            M3GfxAnimation* cover = gfx->GetHollowPortal(layers ? layers->front : nullptr);
            _viewsByPos.Set(pos, cover);
            cover->Display()->SetPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f));
            cover->GotoAndStop("idle", 0.0f);
        }
        // Without a scheduler the covers are still laid, but no edge is hidden.
        if (!scheduler)
            continue;
        // The action runs after this loop has moved on, so it captures the view pointer and the
        // edge by value. An edge between two hollow cells is scheduled from both sides, so hiding
        // must bear being repeated.
        for (const Match3Core::GridEdge& edge : pos.EnumerateEdges())
            for (IEdgeElementContainsMechView* view : _edgeElementContainsMechViews)
                scheduler->AddAction(EDGE_HIDE_DELAY, [view, edge] { view->HideElementAtEdge(edge); });
    }
    RedrawBoardOfHollows();
}

void HollowMechView::OnHollowCellRemoved(Match3::BoardCell& cell)
{
    RedrawBoardOfHollows();
    const Match3Core::GridCell pos = cell.Pos();
    if (M3GfxAnimation* const* found = _viewsByPos.Find(pos)) {
        M3GfxAnimation* cover = *found;
        // Taken out of the map before it plays, because PlayOnceAndRelease gives the cover back by
        // itself. Left in, it would be released again by PerformClear.
        _viewsByPos.Remove(pos);
        cover->PlayOnceAndRelease("destroy", 1.0f, 0.0f, 0.0f);
    }
    std::vector<Match3Core::GridCell> stillHollow;
    for (const Match3::BoardCell* hidden : _mech->HiddenCells())
        stillHollow.push_back(hidden->Pos());
    const auto isHollow = [&stillHollow](const Match3Core::GridCell& at) {
        return std::find(stillHollow.begin(), stillHollow.end(), at) != stillHollow.end();
    };
    // An edge returns only when neither side is hollow. With hollow neighbours A and B, uncovering
    // A shows its other edges, provided their far cells are not hollow, but keeps the shared one
    // hidden; uncovering B later shows that one too.
    for (const Match3Core::GridEdge& edge : pos.EnumerateEdges()) {
        if (isHollow(edge.AdjCell1()) || isHollow(edge.AdjCell2()))
            continue;
        for (IEdgeElementContainsMechView* view : _edgeElementContainsMechViews)
            view->ShowElementAtEdge(edge);
    }
    if (!ElementRemoveEvent.Empty())
        ElementRemoveEvent.Raise(cell);
}

bool HollowMechView::HasElementAtCell(const Match3::BoardCell& cell) const
{
    // Reads the model's flag rather than _viewsByPos, so the answer holds even when no cover could
    // be made.
    return cell.hasHollow;
}

bool HollowMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    return tapCell.hasHollow;
}

void HollowMechView::PerformClear()
{
    // Ended before the covers are released, so no removal from the mech arrives while the map is
    // being emptied.
    _subscription.Reset();
    for (auto& [pos, cover] : _viewsByPos)
        cover->Release();
    _viewsByPos.Clear();
    _edgeElementContainsMechViews.clear();
    ElementRemoveEvent.Clear();
    // The same test as in the destructor: whichever runs first unregisters the view, and the other
    // then changes nothing.
    if (M3SceneState* state = M3SceneState::Instance(); state && state->hollowMechView == this)
        state->hollowMechView = nullptr;
}

} // namespace Norvellan::Game
