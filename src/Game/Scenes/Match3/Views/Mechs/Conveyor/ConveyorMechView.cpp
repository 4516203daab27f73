/*
 * Draws the belts, slides tiles and other mechs' elements along them, and sends a wave of flashes
 * and small pushes down the belts while the board is at rest. PerformLoad draws the pieces and
 * joins the juggler, whose UpdateM3 calls time the wave; StartWave picks the first cells and
 * MakeWaveStep moves on from there. A belt move aborts the wave before anything slides. Pushes
 * wait in reusable sequences, which PerformClear and the destructor must kill because their
 * callbacks use this view.
 */
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechView.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Norvellan::Game {

using Match3Core::GridDir;

namespace {
ConveyorMechGfx* ConveyorGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().conveyor.get() : nullptr;
}

Engine::Transform* ConveyorLayer(bool front)
{
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    if (!layers)
        return nullptr;
    return front ? layers->front : layers->back;
}

Match3Core::GridCell PosOf(const Match3::BoardCell* cell)
{
    return cell->Pos();
}

// The side a cell's content enters by and leaves through: the belt's own
// directions where it crosses an edge, else the step to the neighbour.
GridDir ConveyorInDir(const Match3::ConveyorCell& cell)
{
    // A cell without its own inDir must have a previous board cell, since the step is measured
    // from it.
    return cell.inDir ? *cell.inDir : GridDir::FromTo(PosOf(cell.previousBoardCell), PosOf(cell.boardCell));
}

GridDir ConveyorOutDir(const Match3::ConveyorCell& cell)
{
    return cell.outDir ? *cell.outDir : GridDir::FromTo(PosOf(cell.boardCell), PosOf(cell.nextBoardCell));
}

const Match3::ConveyorCell* NextConveyorCell(const Match3::ConveyorCell& cell)
{
    // The callers check for null, as the next cell may not be found on the belt.
    return cell.conveyor ? cell.conveyor->FindCell(cell.nextBoardCell) : nullptr;
}

void SetPieceSprite(M3GfxImage& piece, const std::shared_ptr<const Engine::Sprite>& sprite)
{
    if (auto* renderer = piece.Display()->GetGameObject().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(sprite);
}

void TurnPiece(Engine::Transform& piece, float degrees)
{
    // Only z changes; the x and y angles are read back and kept.
    Engine::Vector3 angles = piece.LocalEulerAngles();
    angles.z = degrees;
    piece.SetLocalEulerAngles(angles);
}

float NormalisedDegrees(float degrees)
{
    // fmod keeps the sign of its input, so a negative rest needs one more full turn: -90 becomes
    // 270, while 450 becomes 90.
    float normalised = std::fmod(degrees, 360.0f);
    if (normalised < 0.0f)
        normalised += 360.0f;
    return normalised;
}

// The remainder keeps the dividend's sign, so right, down, left and up give
// (1, 0), (0, -1), (-1, 0) and (0, 1).
int PushX(const GridDir& dir)
{
    return (2 - dir.Id()) % 2;
}

int PushY(const GridDir& dir)
{
    // With ids 1 to 4 for right, down, left and up, the sums are -2, -1, 0 and 1, and their
    // remainders 0, -1, 0 and 1.
    return (dir.Id() - 3) % 2;
}
} // namespace

ConveyorMechView::~ConveyorMechView()
{
    KillImpulses();
}

// Gives the quarter turns of the corner sprite. Two paths share a factor when they join the same
// two sides: right then up and down then left both join the left and the top, so both give -2,
// which is -180 degrees.
int ConveyorMechView::GetAngleFactor(const GridDir& previousDir, const GridDir& dir)
{
    if ((previousDir == GridDir::RIGHT && dir == GridDir::UP) || (previousDir == GridDir::DOWN && dir == GridDir::LEFT))
        return -2;
    if ((previousDir == GridDir::RIGHT && dir == GridDir::DOWN) || (previousDir == GridDir::UP && dir == GridDir::LEFT))
        return -1;
    if ((previousDir == GridDir::LEFT && dir == GridDir::DOWN) || (previousDir == GridDir::UP && dir == GridDir::RIGHT))
        return 0;
    // Down then right and left then up, which join the top and the right. A reversal ends here as
    // well.
    return -3;
}

void ConveyorMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    _waveStartCounter = 0.0f;
    if (const LevelRoundView* roundView = LevelRoundView::Instance())
        _movableMechViews = roundView->GetMechViewsOfType<IConveyorMovableMechView>();
    // The flag records that this view was really added, so that PerformClear removes it just in
    // that case.
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(this);
        _inJuggler = true;
    }
    for (const auto& conveyor : _mech->Conveyors()) {
        // Each belt gets its counter here, because the end of a wave is found by going through
        // these entries.
        _cellsCounterByConveyor.Set(conveyor.get(), 0);
        DrawConveyor(*conveyor);
    }
    // A wave's flashes join the front layer from their pools: room there for
    // all they hold.
    if (const ConveyorMechGfx* gfx = ConveyorGfx())
        if (Engine::Transform* front = ConveyorLayer(true))
            front->ReserveChildren(front->ChildCount() + gfx->LineFxPool().PooledInstanceCount()
                                   + gfx->CornerFxPool(true).PooledInstanceCount()
                                   + gfx->CornerFxPool(false).PooledInstanceCount());
    // A wave's front holds a cell of each belt.
    _currentWavesConveyorCells.Reserve(static_cast<int>(_mech->Conveyors().size()));
    // The two sets trade places at every step, so both need the room.
    _nextWavesConveyorCells.Reserve(static_cast<int>(_mech->Conveyors().size()));
    // The pushes' sequences made with the belts, so the first wave allocates
    // nothing either: a step pushes on each belt for each movable view and
    // the tile, and a push waits WAVE_IMPULSE_DELAY while steps come more
    // than WAVE_CELL_DURATION apart.
    const std::size_t pushesAStep = _mech->Conveyors().size() * (_movableMechViews.size() + 1);
    // The division is cut to a whole number and one is added: a delay two and a half steps long
    // gives 2 + 1 = 3 steps whose pushes wait together.
    const auto stepsWaiting = static_cast<std::size_t>(WAVE_IMPULSE_DELAY / WAVE_CELL_DURATION) + 1;
    if (M3TweenManager* tweens = M3TweenManager::Instance(); tweens && tweens->IsActive()) {
        _impulses.reserve(pushesAStep * stepsWaiting);
        // Slots are added up to the target, not on top of it, so slots already there are counted.
        while (_impulses.size() < pushesAStep * stepsWaiting) {
            _impulses.emplace_back();
            ArmImpulseSlot(_impulses.size() - 1, *tweens);
            // Brought to its end without running the callback, the sequence looks idle to
            // AddDelayedImpulse, which can then restart it.
            _impulses.back().sequence->Complete(false);
        }
    }
}

void ConveyorMechView::DrawConveyor(const Match3::Conveyor& conveyor)
{
    ConveyorMechGfx* gfx = ConveyorGfx();
    if (!gfx)
        return;
    const ConveyorMechGfx::Skin& skin = gfx->GetSkin(conveyor.Color());
    Engine::Transform* layer = ConveyorLayer(false);
    for (const auto& cell : conveyor.Cells()) {
        const GridDir previousDir = ConveyorInDir(*cell);
        const GridDir dir = ConveyorOutDir(*cell);
        M3GfxImage* piece = gfx->GetConveyorElement(layer);
        // The wave later reads the position and angle of this piece, so it is kept by its board
        // cell.
        _conveyorViewsByCell.Set(cell->boardCell, piece);
        // inDir points into the cell, so the edge crossed lies on the opposite side: content
        // entering to the right comes through the left edge. outDir already points at its own
        // edge.
        if (cell->inDir)
            AddEdgePiece(*cell, cell->inDir->BackDir(), cell->inDir->BackDir());
        if (cell->outDir)
            AddEdgePiece(*cell, *cell->outDir, *cell->outDir);
        if (previousDir == dir) {
            SetPieceSprite(*piece, skin.lineSprite);
            // A straight piece follows the axis alone, so belts running left and right are drawn
            // alike.
            TurnPiece(*piece->Display(), static_cast<float>(previousDir.Orient().Id() - 1) * 90.0f);
        } else {
            SetPieceSprite(*piece, skin.cornerSprite);
            TurnPiece(*piece->Display(), static_cast<float>(GetAngleFactor(previousDir, dir)) * 90.0f);
        }
        piece->Display()->SetLocalPosition(BoardView::GetLocalPosition(PosOf(cell->boardCell), 0.5f, 0.5f));
    }
}

// The caller must have found the art already, as the gfx pointer is used here without a check.
void ConveyorMechView::AddEdgePiece(const Match3::ConveyorCell& cell, const GridDir& side, const GridDir& pointing)
{
    // The edge is the key, so a belt end reached from the neighbouring cell finds the same piece.
    const Match3Core::GridEdge edge = PosOf(cell.boardCell).GetEdge(side);
    if (_conveyorEdgeViewsByEdge.ContainsKey(edge)) {
        // Two belt ends on one edge share its piece.
        Engine::Log::Warning("conveyor: two belt ends on the edge " + edge.ToString() + "; one piece drawn");
        return;
    }
    ConveyorMechGfx* gfx = ConveyorGfx();
    M3GfxImage* piece = gfx->GetConveyorElement(ConveyorLayer(false));
    SetPieceSprite(*piece, gfx->GetSkin(cell.conveyor->Color()).edgeSprite);
    // Right, down, left and up give 0, -90, -180 and -270 degrees. The piece sits at the cell's
    // centre, so the turn alone tells the four sides apart.
    TurnPiece(*piece->Display(), static_cast<float>(pointing.Id() - 1) * -90.0f);
    piece->Display()->SetPosition(BoardView::GetWorldPosition(PosOf(cell.boardCell), 0.5f, 0.5f));
    _conveyorEdgeViewsByEdge.Set(edge, piece);
}

void ConveyorMechView::OnConveyorMove()
{
    // Comes first, so that pushes still waiting from the wave do not hit tiles that are now
    // sliding.
    TryAbortCurrentWaveFx();
    const TilesView* tiles = TilesView::Instance();
    for (const auto& [cell, tile] : _mech->MovingTiles()) {
        TileView* view = tiles && tile ? tiles->GetTileViewByModel(*tile) : nullptr;
        const Match3::BoardCell* next = cell->nextBoardCell;
        if (!view || !next)
            continue;
        // Neighbouring cells get a plain slide. Any other pair is a jump from one belt end to
        // another, which needs the directions of leaving and entering.
        if (PosOf(cell->boardCell).IsAdjTo(PosOf(next))) {
            TweenM3Animations::DoTweenMoveToCell(*view->Display(), PosOf(next), ELEMENT_MOVE_DURATION, nullptr, 0.0f,
                                                 0.0f);
        } else {
            // When the target cell is not found, the straight direction between the two cells
            // stands in for its entry side.
            const Match3::ConveyorCell* target = NextConveyorCell(*cell);
            view->ShowConveyor();
            // A belt's end may be the field's: the tile goes out behind it
            // and comes in from behind the other. A view given back stops
            // the move (by its display) before it could follow another tile.
            TweenM3Animations::DoTweenElementBetweenConveyorEdges(
                *view->Display(), PosOf(cell->boardCell), PosOf(next), ConveyorOutDir(*cell),
                target ? ConveyorInDir(*target) : GridDir::FromTo(PosOf(cell->boardCell), PosOf(next)),
                ELEMENT_MOVE_DURATION, nullptr)
                ->SetTarget(view->Display())
                .OnUpdate([view] { view->FollowDisplay(); });
        }
    }
    for (const auto& [cell, element] : _mech->MovingElements()) {
        const Match3::BoardCell* next = cell->nextBoardCell;
        if (!next)
            continue;
        if (PosOf(cell->boardCell).IsAdjTo(PosOf(next))) {
            // The element is offered to every movable view, and each one decides for itself
            // whether it has something there to move.
            for (IConveyorMovableMechView* view : _movableMechViews)
                view->TryMoveElementBetweenAdjacentCells(*cell->boardCell, *next);
        } else {
            const Match3::ConveyorCell* target = NextConveyorCell(*cell);
            const GridDir toDir = target ? ConveyorInDir(*target) : GridDir::FromTo(PosOf(cell->boardCell), PosOf(next));
            for (IConveyorMovableMechView* view : _movableMechViews)
                view->TryMoveElementFromEdgeToEdge(*cell->boardCell, *next, ConveyorOutDir(*cell), toDir);
        }
    }
}

void ConveyorMechView::OnMoveDone()
{
    for (IConveyorMovableMechView* view : _movableMechViews)
        view->OnAllMovingDone();
}

void ConveyorMechView::ShowElementAtEdge(const Match3Core::GridEdge& edge)
{
    if (M3GfxImage* const* piece = _conveyorEdgeViewsByEdge.Find(edge))
        (*piece)->Display()->GetGameObject().SetActive(true);
}

// The piece is switched off but stays in the map, so ShowElementAtEdge can bring it back. An edge
// without a piece is ignored.
void ConveyorMechView::HideElementAtEdge(const Match3Core::GridEdge& edge)
{
    if (M3GfxImage* const* piece = _conveyorEdgeViewsByEdge.Find(edge))
        (*piece)->Display()->GetGameObject().SetActive(false);
}

int ConveyorMechView::WaveCounterOf(const Match3::Conveyor& conveyor) const
{
    // Find is used so that asking about an unknown belt adds no entry, which would take part in
    // the check for the wave's end.
    const int* counter = _cellsCounterByConveyor.Find(&conveyor);
    return counter ? *counter : 0;
}

void ConveyorMechView::UpdateM3()
{
    const M3Juggler* juggler = M3Juggler::Instance();
    const float dt = juggler ? juggler->DeltaTime() : 0.0f;
    _waveStartCounter += dt;
    if (_waveStartCounter > WAVE_DELAY_IN_SECONDS && !_waveStarted) {
        // Reset before the stability check, so a restless board is asked again after another full
        // delay and not on the next frame.
        _waveStartCounter = 0.0f;
        const LevelRoundView* roundView = LevelRoundView::Instance();
        const QuillmereLevelRound* round = roundView ? roundView->LevelRound() : nullptr;
        if (round && round->AreAllMechIsStable())
            StartWave();
    }
    if (!_waveStarted)
        return;
    _toNextWaveCellCounter += dt;
    if (_toNextWaveCellCounter > WAVE_CELL_DURATION) {
        // The surplus time is dropped, so one long frame makes a single step and not several at
        // once.
        _toNextWaveCellCounter = 0.0f;
        MakeWaveStep();
    }
}

// Gives each belt its starting cell. An open belt starts at the first cell with an outDir, so that
// the first step flashes the cell that follows it; a belt without such a cell starts at the front
// of its list.
void ConveyorMechView::StartWave()
{
    _waveStarted = true;
    _currentWavesConveyorCells.Clear();
    for (const auto& conveyor : _mech->Conveyors()) {
        const Match3::ConveyorCell* start = nullptr;
        for (const auto& cell : conveyor->Cells())
            if (cell->outDir) {
                start = cell.get();
                break;
            }
        if (!start && !conveyor->Cells().empty())
            start = conveyor->Cells().front().get();
        if (start)
            _currentWavesConveyorCells.Add(start);
    }
}

// Moves the wave on by one cell on every belt still in it. The next front is gathered in a
// separate set, since the current one is being read, and the two are swapped at the end.
void ConveyorMechView::MakeWaveStep()
{
    Match3Core::M3OrderedSet<const Match3::ConveyorCell*>& front = _nextWavesConveyorCells;
    for (const Match3::ConveyorCell* cell : _currentWavesConveyorCells) {
        const Match3::ConveyorCell* next = NextConveyorCell(*cell);
        if (!next)
            continue;
        // The entry side is measured from the cell the wave comes from, not from the previous cell
        // stored in next.
        const GridDir inDir = next->inDir ? *next->inDir
                                          : GridDir::FromTo(PosOf(cell->boardCell), PosOf(cell->nextBoardCell));
        const GridDir outDir = next->outDir ? *next->outDir
                                            : GridDir::FromTo(PosOf(next->boardCell), PosOf(next->nextBoardCell));
        int& counter = _cellsCounterByConveyor[cell->conveyor];
        ++counter;
        // The counter lets a belt flash as many times as it has cells. With 3 cells, steps 1 to 3
        // flash; step 4 adds nothing to the front, so the belt drops out with its counter at 4.
        if (counter > static_cast<int>(cell->conveyor->Cells().size()))
            continue;
        front.Add(next);
        // A one-cell belt leads to itself: nothing to flash.
        if (inDir == GridDir::ZERO)
            continue;
        ShowWaveAtCell(*next, inDir, outDir);
    }
    // The wave lasts until the longest belt is through. With belts of 3 and 5 cells, the shorter
    // waits at 4 until the longer reaches 6.
    bool allDone = true;
    for (const auto& [conveyor, counter] : _cellsCounterByConveyor)
        if (counter <= static_cast<int>(conveyor->Cells().size()))
            allDone = false;
    if (allDone) {
        // The pause before the next wave is counted from the end of this one.
        _waveStartCounter = 0.0f;
        _waveStarted = false;
        for (auto& [conveyor, counter] : _cellsCounterByConveyor)
            counter = 0;
    }
    _currentWavesConveyorCells.Swap(front);
    // After the swap this set holds the old front, which must be gone before the next step adds to
    // it.
    front.Clear();
}

void ConveyorMechView::ShowWaveAtCell(const Match3::ConveyorCell& cell, const GridDir& inDir, const GridDir& outDir)
{
    ConveyorMechGfx* gfx = ConveyorGfx();
    M3GfxImage* const* piece = _conveyorViewsByCell.Find(cell.boardCell);
    if (gfx && piece) {
        Engine::Transform* layer = ConveyorLayer(true);
        M3GfxAnimation* flash = nullptr;
        if (inDir == outDir) {
            flash = gfx->GetLineFx(layer);
            flash->Display()->SetLocalScale({1.0f, 1.0f, 1.0f});
            // The straight piece shows the axis alone, so the flash takes its angle from the
            // direction: 0, -90, -180 or -270 degrees for right, down, left and up.
            flash->Display()->SetEulerAngles({0.0f, 0.0f, static_cast<float>(inDir.Id() - 1) * -90.0f});
        } else {
            // Ids rise clockwise from 1 to 4, so right to down is 2 - 1 = 1 and up to right is 1 -
            // 4 = -3, both clockwise. Right to up is 4 - 1 = 3, the other way round.
            const int turn = outDir.Id() - inDir.Id();
            const bool isClockwise = turn == 1 || turn == 2 || turn == -3;
            flash = gfx->GetCornerFx(isClockwise, layer);
            flash->Display()->SetLocalScale({1.0f, 1.0f, 1.0f});
            const float pieceAngle = NormalisedDegrees((*piece)->Display()->EulerAngles().z);
            // The corner flash is laid over its piece, a quarter turn further when it runs
            // counterclockwise. For right then up, the piece stands at -180, read as 180, and the
            // flash gets 270.
            flash->Display()->SetEulerAngles({0.0f, 0.0f, pieceAngle + (isClockwise ? 0.0f : 90.0f)});
        }
        flash->Display()->SetPosition((*piece)->Display()->Position());
        flash->PlayOnceAndRelease(0.0f);
    }
    // The pushes follow the direction of leaving and are made even when no flash could be shown.
    const float dx = static_cast<float>(PushX(outDir));
    const float dy = static_cast<float>(PushY(outDir));
    const Match3::BoardCell* boardCell = cell.boardCell;
    for (IConveyorMovableMechView* view : _movableMechViews)
        AddDelayedImpulse({.view = view, .cell = boardCell, .dx = dx, .dy = dy});
    const TilesView* tiles = TilesView::Instance();
    // The tile is kept as a pooled reference, not a bare pointer, because it may be gone when the
    // delay has passed.
    if (const Match3::Tile* tile = boardCell->fixedTile; tile && tiles && tiles->GetTileViewByModel(*tile))
        AddDelayedImpulse({.tile = Match3Core::M3PooledRef<const Match3::Tile>(tile), .dx = dx, .dy = dy});
}

// Looks for an idle slot first, then for one whose sequence was killed, and adds a new slot when
// neither is found. With no active tween manager the push is dropped.
void ConveyorMechView::AddDelayedImpulse(const Impulse& impulse)
{
    M3TweenManager* tweens = M3TweenManager::Instance();
    if (!tweens || !tweens->IsActive())
        return;
    // A wave makes a push a cell every few frames: a sequence made for each
    // would cost a handful of allocations a push, at rest.
    const auto kept = std::find_if(_impulses.begin(), _impulses.end(), [](const ImpulseSlot& slot) {
        return slot.sequence->IsActive() && slot.sequence->IsComplete();
    });
    if (kept != _impulses.end()) {
        // The impulse goes in before the restart, because the callback reads it from the slot when
        // the delay is over.
        kept->impulse = impulse;
        kept->sequence->Restart();
        return;
    }
    // A sequence killed from outside (the round's tweens cleared) is made again.
    auto slot = std::find_if(_impulses.begin(), _impulses.end(),
                             [](const ImpulseSlot& candidate) { return !candidate.sequence->IsActive(); });
    if (slot == _impulses.end()) {
        _impulses.emplace_back();
        // Adding a slot may move the whole vector, so the iterator has to be taken again.
        slot = std::prev(_impulses.end());
    }
    slot->impulse = impulse;
    ArmImpulseSlot(static_cast<std::size_t>(slot - _impulses.begin()), *tweens);
}

// The callback holds the slot's index and not its address, since the vector may move as it grows.
// Slots must therefore keep their places and not be erased one by one.
void ConveyorMechView::ArmImpulseSlot(std::size_t index, M3TweenManager& tweens)
{
    Engine::SequencePtr& sequence = _impulses[index].sequence;
    sequence = tweens.GetNewSequence();
    // Without this the finished sequence would be killed and could not be restarted for the next
    // push.
    sequence->SetAutoKill(false);
    sequence->InsertCallback(WAVE_IMPULSE_DELAY, [this, index] { RunImpulse(index); });
}

void ConveyorMechView::RunImpulse(std::size_t slot)
{
    // A copy, so the push stays whole even if the slots move or this one is refilled during the
    // calls below.
    const Impulse impulse = _impulses[slot].impulse;
    // A set view marks a push for a mech's element and needs a cell with it; otherwise the push is
    // meant for a tile.
    if (impulse.view)
        impulse.view->TryAddImpulseAtCell(*impulse.cell, impulse.dx * WAVE_IMPULSE_STRENGTH,
                                          impulse.dy * WAVE_IMPULSE_STRENGTH);
    // A tile gone meanwhile has nothing to push.
    else if (const Match3::Tile* tile = impulse.tile.Get())
        if (const TilesView* tiles = TilesView::Instance())
            if (TileView* view = tiles->GetTileViewByModel(*tile))
                view->AddImpulse(impulse.dx * TILE_IMPULSE_STRENGTH, impulse.dy * TILE_IMPULSE_STRENGTH);
}

std::size_t ConveyorMechView::PendingImpulseCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_impulses.begin(), _impulses.end(), [](const ImpulseSlot& slot) { return slot.IsPending(); }));
}

// Stops the wave and puts its counters back to zero, so the full delay runs before another can
// start. The old front is left for StartWave to clear, and flashes already playing run to their
// end.
void ConveyorMechView::TryAbortCurrentWaveFx()
{
    _waveStarted = false;
    _waveStartCounter = 0.0f;
    for (auto& [conveyor, counter] : _cellsCounterByConveyor)
        counter = 0;
    StopImpulses();
}

void ConveyorMechView::StopImpulses()
{
    // Taken to their end with no callback: the push is dropped, the sequence
    // stays for the next.
    for (ImpulseSlot& slot : _impulses)
        if (slot.IsPending())
            slot.sequence->Complete(false);
}

void ConveyorMechView::KillImpulses()
{
    // The slots are moved out first, so _impulses is already empty while the sequences are being
    // killed.
    std::vector<ImpulseSlot> slots = std::move(_impulses);
    _impulses.clear();
    // No completion here, so waiting pushes are dropped. Unlike in StopImpulses, the sequences
    // cannot be used again.
    for (const ImpulseSlot& slot : slots)
        slot.sequence->Kill(false);
}

void ConveyorMechView::PerformClear()
{
    // Done first, so that no belt event arrives while the pieces are being given back.
    _subscription.Reset();
    for (auto& [cell, piece] : _conveyorViewsByCell)
        piece->Release();
    _conveyorViewsByCell.Clear();
    for (auto& [edge, piece] : _conveyorEdgeViewsByEdge) {
        // HideElementAtEdge may have switched the piece off, and it must not go back to the pool
        // hidden, where its next user would get it that way.
        piece->Display()->GetGameObject().SetActive(true);
        piece->Release();
    }
    _conveyorEdgeViewsByEdge.Clear();
    _cellsCounterByConveyor.Clear();
    _currentWavesConveyorCells.Clear();
    _waveStarted = false;
    // The juggler may be gone or inactive by now, so it is looked up again; the flag is cleared in
    // either case.
    if (_inJuggler) {
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(this);
        _inJuggler = false;
    }
    // Waiting pushes hold bare pointers to the movable views and call back into this one, so they
    // end before the views are let go.
    KillImpulses();
    _movableMechViews.clear();
}

} // namespace Norvellan::Game
