/*
 * Places the views of falling tiles where the gravity mech's move processes expect them. Each
 * running process has an entry pairing it with its tile's view, added at the start and erased at
 * the finish, and UpdateM3 walks these entries to move the views. LockedViewOf takes a
 * position-updating lock along with the view, and a landing gives it back. An entry's view may be
 * null, in which case UpdateM3 looks for it again.
 */
#include "Game/Scenes/Match3/Views/Mechs/Gravity/GravityMechView.h"

#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Portal/PortalMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
// Every cell of the largest board falling at once.
constexpr std::size_t EXPECTED_PROCESSES = 128;
} // namespace

void GravityMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    // The flag records whether this view was really added, so PerformClear only removes it from
    // the juggler in that case.
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(this);
        _inJuggler = true;
    }
    _engineUpdater = M3EngineUpdater::Instance();
    const LevelRoundView* roundView = LevelRoundView::Instance();
    _portalView = roundView ? roundView->GetMechView<PortalMechView>() : nullptr;
    // Room for 128 entries is taken up front, so the vector doesn't reallocate during play until
    // more processes than that run at once.
    _tileViewsByMoveProcess.reserve(EXPECTED_PROCESSES);
    // The tiles view has made the views of the board's tiles by now.
    for (Match3::GravityMoveProcess* process : _mech->moveProcesses())
        Register(*process);
}

void GravityMechView::PerformClear()
{
    _subscription.Reset();
    _engineUpdater = nullptr;
    _portalView = nullptr;
    // The juggler is fetched again because it may have gone or turned inactive since loading; the
    // flag is reset either way.
    if (_inJuggler) {
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(this);
        _inJuggler = false;
    }
    // The views' locks go when the views go back to their pools.
    _tileViewsByMoveProcess.clear();
}

void GravityMechView::OnMechEnd(const Match3Core::BaseMech&)
{
    _tileViewsByMoveProcess.clear();
}

TileView* GravityMechView::LockedViewOf(const Match3::Tile* tile)
{
    // Each call that finds a view adds one more lock, so call this only when an entry takes on a
    // view, not for a mere lookup. ViewOf serves for that.
    const TilesView* tiles = TilesView::Instance();
    TileView* view = tile && tiles ? tiles->GetTileViewByModel(*tile) : nullptr;
    if (view)
        view->AddPositionUpdatingLock();
    return view;
}

void GravityMechView::Register(Match3::GravityMoveProcess& process)
{
    TileView* view = LockedViewOf(process.tile);
    if (view && process.IsPortal)
        view->ShowPortal(PORTAL_START_SQUEEZE);
    // The entry is stored even with a null view: OnGravityMoveProcessFinished throws for a process
    // without an entry, and UpdateM3 can fill the view in later.
    _tileViewsByMoveProcess.emplace_back(&process, view);
}

std::vector<GravityMechView::Entry>::iterator GravityMechView::Find(const Match3::GravityMoveProcess& process)
{
    // Processes are matched by address, so an entry is valid only as long as its process object
    // lives at the same place.
    return std::find_if(_tileViewsByMoveProcess.begin(), _tileViewsByMoveProcess.end(),
                        [&process](const Entry& entry) { return entry.first == &process; });
}

TileView* GravityMechView::ViewOf(const Match3::GravityMoveProcess& process) const
{
    for (const auto& [running, view] : _tileViewsByMoveProcess)
        if (running == &process)
            return view;
    return nullptr;
}

void GravityMechView::OnGravityMoveProcessStarted(Match3::GravityMoveProcess& process)
{
    Register(process);
}

void GravityMechView::OnGravityMoveProcessTileExchanged(Match3::GravityMoveProcess& moveProcess, Match3::Tile&,
                                                        Match3::Tile& destTile)
{
    // The leaving tile's view is the tiles view's to end.
    const auto found = Find(moveProcess);
    // If the new tile has no view yet, the entry holds null and UpdateM3 retries on its next run.
    if (found != _tileViewsByMoveProcess.end())
        found->second = LockedViewOf(&destTile);
}

void GravityMechView::OnProcessProlonged(Match3::GravityMoveProcess& process)
{
    // The chains hear of each prolonged process, so this has to come before the return for those
    // that are not portal steps.
    if (ChainMechView* chains = ChainMechView::ActiveInstance())
        chains->OnGravityProcessProlonged(process);
    if (!process.IsPortal)
        return;
    if (TileView* view = ViewOf(process))
        view->ShowPortal(PORTAL_STEP_SQUEEZE);
    // The gate shown is on the edge through which the tile leaves its source cell, given by that
    // cell's outDir.
    if (_portalView && process.fromCell)
        _portalView->ShowPortalIn(process.fromCell->boardCell->Pos().GetEdge(process.fromCell->outDir));
}

void GravityMechView::OnGravityMoveProcessFinished(Match3::GravityMoveProcess& process)
{
    if (ChainMechView* chains = ChainMechView::ActiveInstance())
        chains->OnGravityProcessFinished(process);
    const auto found = Find(process);
    // An unknown process throws before the list is changed, though the chains have been told of
    // the finish by then.
    if (found == _tileViewsByMoveProcess.end())
        throw Match3Core::M3Exception("GravityMechView", "GravityMechView error!");
    TileView* view = found->second;
    // The view is copied out first because erasing invalidates the iterator. The entry goes even
    // when there is no view to land, so the update never reads a finished process through it.
    _tileViewsByMoveProcess.erase(found);
    // A view that now shows another tile must not be moved or bounced for this fall.
    if (!view || !process.tile || view->BaseTile() != process.tile)
        return;
    // The landing puts the view exactly on the tile's own position, whatever the last update
    // showed. The lock is given back only after that and after the bounce has been started, which
    // goes DOWN when there is no destination cell.
    view->Move(process.tile->Pos());
    view->ShowFall(process.destCell ? process.destCell->outDir : Match3Core::GridDir::DOWN);
    view->RemovePositionUpdatingLock();
}

void GravityMechView::UpdateM3()
{
    if (!_engineUpdater)
        return;
    const auto passedTime = static_cast<float>(_engineUpdater->passedTime);
    // Entries are taken by reference so that a view dropped or found here stays recorded for later
    // frames.
    for (auto& [process, view] : _tileViewsByMoveProcess) {
        // A view handed to another tile is not this fall's any more; a tile
        // that entered the board after its fall began has its view now.
        if (view && view->BaseTile() != process->tile)
            view = nullptr;
        // This follows the check above in the same pass, so a view dropped there can be replaced
        // and moved within this update.
        if (!view)
            view = LockedViewOf(process->tile);
        if (view)
            view->Move(process->GetExpectedTilePosition(passedTime));
    }
}

} // namespace Norvellan::Game
