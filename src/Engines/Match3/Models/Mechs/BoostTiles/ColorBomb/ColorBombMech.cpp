/*
 * Turns a swap with a coloured tile, or a trigger without a swap, into a blow, and keeps other
 * moves away from it while it runs. Both ways put the colour into effect options; TriggerEffect
 * passes it to StartBlowProcess, which registers a process and starts it. _processes and
 * _allTargetTiles are the shared state behind the blocking answers, the kill handling and the
 * choice of colour. Three switches tell whether the mech hears tile fixes, hears every kill and
 * may hold gravity: StartBlowProcess turns them on, and the callbacks turn them off when they find
 * nothing running.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMech.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/IColorBombMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/Levels/ColorBombLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Match/Types/Row5MatchType.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"

#include <algorithm>

namespace Norvellan::Match3 {

void ColorBombMech::Load(Match3Core::BaseLevel& level)
{
    BaseBoostTileMech::Load(level);
    ColorBombBlowProcess::Init(*api);
    // If the lookup gives null, no bombs are placed and the rest of the load still stands.
    if (const auto* levelMech = level.GetMech<ColorBombLevelMech>(true))
        for (const Match3Core::GridCell& pos : levelMech->TilePoses)
            api->LoadTileInCell(CreateTile(), pos);
}

void ColorBombMech::Dispose()
{
    BaseBoostTileMech::Dispose();
    _allTargetTiles.clear();
    EndListeners(listeners);
}

void ColorBombMech::StartBlowProcess(const Match3Core::GridCell& fromPos, int colorId)
{
    BoardCell* cell = api->GetBoardCell(fromPos);
    if (!cell)
        throw Match3Core::M3Exception(*this, "colour bomb blow outside the board: " + fromPos.ToString());
    ColorBombBlowProcess& process = ColorBombBlowProcess::GetInstance(*api);
    // Registered before the switches go on, because the callbacks turn them off again when they
    // find no blow.
    _processes.push_back(&process);
    SetHearsTileFixes(true);
    process.Load(*this, *cell, colorId);
    // This has to follow Load, which skips tiles already in this list and would otherwise reject
    // its own targets. It has to precede Start, so that the targets count as taken once the blow
    // is under way.
    _allTargetTiles.insert(_allTargetTiles.end(), process.TargetTiles().begin(), process.TargetTiles().end());
    SetHearsEveryTileKill(true);
    SetMayHoldGravityMoves(true);
    process.Start();
    CellHitEventInvokeFromProcess(process, *cell);
    OnStartNewProcess(process);
    // Comes after the process is registered: ReactOnOwnTileHit kills the bomb only if IsBlowingAt
    // finds a blow at its cell, so an earlier hit would leave the bomb standing.
    Hits().HitOneCellOnly(*cell, HitStrength::Strong, 0, 0);
}

void ColorBombMech::TryTriggerTileWithoutSwap(Tile& tile)
{
    ColorBombEffectOptions* options = GetEffectOptions(tile, nullptr);
    if (!options)
        return;
    const auto isTargeted = [this](int colorId) {
        return std::any_of(_allTargetTiles.begin(), _allTargetTiles.end(),
                           [colorId](const Tile* target) { return target->ColorId() == colorId; });
    };
    // Example: the most common colour is 3 and ColorIds gives 1, 2, 3, 4. If running blows hold
    // tiles of 3 and 1, the loop settles on 2. A single held tile is enough to rule a colour out.
    int colorId = api->GetMostCommonTileColorIdOnBoard();
    if (isTargeted(colorId)) {
        colorId = 0;
        for (const int candidate : Match3Core::BaseM3::Get().ColorIds()) {
            if (!isTargeted(candidate)) {
                colorId = candidate;
                break;
            }
        }
    }
    // Colour 1 is the fallback when blows hold tiles of every colour, and also when the board
    // query itself gave 0. Load still leaves out tiles that another blow holds.
    options->colorId = colorId == 0 ? 1 : colorId;
    // The cell is read and locked while the tile still stands in it, before the kill.
    if (BoardCell* cell = tile.fixedCell)
        api->AddTemporaryCellLock(*cell, TRIGGER_CELL_LOCK_TIME);
    // Here the bomb is killed before the effect is triggered, while after a swap that is first
    // left to the blow's own hit. The options were fetched earlier, while the tile was alive.
    KillTile(static_cast<ColorBombTile&>(tile));
    TriggerBoostEffect(*options);
}

void ColorBombMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    if (hit.IsHypo() || !targetOwnTile.fixedCell || !IsOwnTile(targetOwnTile))
        return;
    // The source of the hit is not looked at: while a blow from this cell runs, any hit that is
    // not hypo kills the bomb. Without such a blow the bomb stays.
    if (IsBlowingAt(*targetOwnTile.fixedCell))
        KillTile(static_cast<ColorBombTile&>(targetOwnTile));
}

void ColorBombMech::OnBeforeTileKill(Tile& tileToKill, bool isSilent)
{
    BaseBoostTileMech::OnBeforeTileKill(tileToKill, isSilent);
    // Every kill is told, mostly with no blow running: then only the mech's
    // own tiles' kills are.
    if (_processes.empty() && _allTargetTiles.empty()) {
        // Switched off lazily, on the first kill heard with nothing running; the next
        // StartBlowProcess turns it on again.
        SetHearsEveryTileKill(false);
        return;
    }
    if (!HearsEveryTileKill())
        throw Match3Core::M3Exception(*this, "a blow runs but the mech said it hears only its own tiles' kills!");
    // A target killed by another rule before its strike: the blow lets it go
    // (and stops waiting for it to come to rest).
    if (!IsTarget(tileToKill))
        return;
    // All blows forget the tile before any of them checks its targets. If two of three targets
    // rest and the third is killed while moving, the check then passes, and the blow launches at
    // once if its minimum delay is over.
    for (ColorBombBlowProcess* process : _processes)
        process->ForgetTarget(tileToKill);
    // Loops over a copy, so a change to _processes during a launch cannot upset the iteration.
    for (ColorBombBlowProcess* process : std::vector<ColorBombBlowProcess*>(_processes))
        process->CheckAllTargetTilesFixed();
}

bool ColorBombMech::CanCreateBonusTileForMatch(const MatchType& matchType)
{
    return Match3Core::M3DownCast<const Row5MatchType>(&matchType) != nullptr;
}

Tile& ColorBombMech::CreateTileForMatch(MatchDetectionData& /*data*/)
{
    return CreateTile();
}

bool ColorBombMech::BlocksGravityMovingTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell)
{
    // Gravity asks on each move, mostly with no blow running.
    if (_processes.empty() && _allTargetTiles.empty()) {
        // With nothing running every test below would be false, so the mech also gives up its say
        // over gravity until the next blow.
        SetMayHoldGravityMoves(false);
        return false;
    }
    return IsBlowingAt(fromCell) || IsBlowingAt(toCell) || IsTarget(tileToMove);
}

bool ColorBombMech::BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell)
{
    // Same rule as for gravity, but with no switch to turn off: with no blow and no targets all
    // three tests simply give false.
    return IsBlowingAt(fromCell) || IsBlowingAt(toCell) || IsTarget(tileToMove);
}

bool ColorBombMech::BlocksNearbyPosActionFromCellTemporary(Tile& tileToMove, BoardCell& fromCell)
{
    return IsBlowingAt(fromCell) || IsTarget(tileToMove);
}

void ColorBombMech::OnTileFixedInCell(Tile& /*fixedTile*/, BoardCell& /*fixedCell*/)
{
    // Every tile that comes to rest is told, mostly while no blow runs.
    if (_processes.empty()) {
        // Targets belong to running blows, so with no process there is nobody to tell about a tile
        // at rest.
        SetHearsTileFixes(false);
        return;
    }
    if (!HearsTileFixes())
        throw Match3Core::M3Exception(*this, "a blow runs but the mech said it hears no tile fixes!");
    // A launch schedules only; the list stays as it is while we walk it.
    for (ColorBombBlowProcess* process : _processes)
        if (process->IsWaitingForAllTargetTilesFixed())
            process->CheckAllTargetTilesFixed();
}

void ColorBombMech::TriggerEffect(ColorBombEffectOptions& effectOptions)
{
    StartBlowProcess(effectOptions.EpicenterPos, effectOptions.colorId);
    // The blow took the cell and the colour from the options when it started, so the record can be
    // given back while the blow still runs.
    ReleaseEffectOptions(effectOptions);
}

void ColorBombMech::HandleOnWaveProcessDone(ColorBombBlowProcess& process)
{
    BaseBoostTileMech::HandleOnWaveProcessDone(process);
    // BlocksGravityMovingTemporary held back moves out of and into this cell, so gravity is told
    // about both directions now that the blow is done.
    if (BoardCell* cell = process.StartCell()) {
        api->OnGravityMovingFromCellAffected(*cell);
        api->OnGravityMovingToCellAffected(*cell);
    }
}

void ColorBombMech::OnSwapProcessDone(SwapProcess& swapProc)
{
    BoostSwapProcess* boostSwapProc = GetBoostSwapProcess(swapProc);
    if (!boostSwapProc)
        throw Match3Core::M3Exception(*this, "boost swap process not found!");
    // The tiles have passed each other: the one that came from toCell stands in fromCell.
    const bool bombCameFromToCell = swapProc.toTile && IsOwnTile(*swapProc.toTile);
    // If both tiles are bombs, the one from toCell counts as the bomb and the other as its
    // partner. If neither is, the result is null and the swap is undone below.
    Tile* colorBombTile = bombCameFromToCell                                        ? swapProc.toTile
                          : swapProc.fromTile && IsOwnTile(*swapProc.fromTile) ? swapProc.fromTile
                                                                                 : nullptr;
    Tile* partner = bombCameFromToCell ? swapProc.fromTile : swapProc.toTile;
    // Example: a bomb moved from cell A to cell B is fromTile, so its cell is now B (toCell) and
    // the partner's is A.
    BoardCell& bombCell = bombCameFromToCell ? *swapProc.fromCell : *swapProc.toCell;
    BoardCell& partnerCell = bombCameFromToCell ? *swapProc.toCell : *swapProc.fromCell;

    // Stays 0 for an empty partner cell and for a colourless partner, and both lead to the swap
    // back.
    int partnerColorId = 0;
    if (partner) {
        api->FixTileInCell(*partner, partnerCell, false);
        if (partner->hasColor && partner->ColorId() > 0)
            partnerColorId = partner->ColorId();
    }
    if (colorBombTile)
        api->FixTileInCell(*colorBombTile, bombCell, false);

    if (colorBombTile && partnerColorId > 0) {
        ColorBombEffectOptions& options = *GetEffectOptions(*colorBombTile, nullptr);
        options.colorId = partnerColorId;
        ApplyBoostSwapProcessEffects(*boostSwapProc);
        const Match3Core::M3PooledRef<Tile> bomb(colorBombTile);
        // The options are captured by reference, so the record must stay in use until the delayed
        // blow runs. The bomb goes along as a pooled reference because it may be gone by then;
        // BlowFromSwap checks for that.
        api->ScheduleAction(SWAP_BLOW_DELAY, [this, &options, bomb] { BlowFromSwap(options, bomb); });
        SpendTurn(bomb.Id());
        FinalizeBoostSwapProcess(*boostSwapProc);
        return;
    }
    // The cells are passed in reverse to bring the tiles back. No turn is spent on this path, as
    // SpendTurn is called only in the branch above.
    Links().StartSwap(*swapProc.toCell, *swapProc.fromCell, [this](SwapProcess& backSwap) { OnBackSwapDone(backSwap); });
    FinalizeBoostSwapProcess(*boostSwapProc);
}

void ColorBombMech::OnBackSwapDone(SwapProcess& proc)
{
    // Each tile is fixed in the cell the other one started from; a null tile means that side of
    // the swap was empty.
    if (proc.fromTile)
        api->FixTileInCell(*proc.fromTile, *proc.toCell, false);
    if (proc.toTile)
        api->FixTileInCell(*proc.toTile, *proc.fromCell, false);
}

void ColorBombMech::BlowFromSwap(ColorBombEffectOptions& options, Match3Core::M3PooledRef<Tile> colorBombTile)
{
    TriggerBoostEffect(options);
    // The blow's own hit kills the tile, unless something on the cell stopped
    // that hit or the tile left the cell meanwhile: a fired bomb must not stay.
    if (Tile* tile = colorBombTile.Get(); tile && IsOwnTile(*tile))
        KillTile(static_cast<ColorBombTile&>(*tile));
}

bool ColorBombMech::IsBlowingAt(const BoardCell& cell) const
{
    return std::any_of(_processes.begin(), _processes.end(),
                       [&cell](ColorBombBlowProcess* process) { return process->StartCell() == &cell; });
}

bool ColorBombMech::IsTarget(const Tile& tile) const
{
    return std::find(_allTargetTiles.begin(), _allTargetTiles.end(), &tile) != _allTargetTiles.end();
}

void ColorBombMech::RemoveFromAllTargetTiles(const Tile& tile)
{
    // Erasing one entry is enough, because Load lets no tile in twice. A tile that is not listed
    // is ignored, so a repeated call does no harm.
    const auto found = std::find(_allTargetTiles.begin(), _allTargetTiles.end(), &tile);
    if (found != _allTargetTiles.end())
        _allTargetTiles.erase(found);
}

HitMech& ColorBombMech::Hits() const
{
    HitMech* hits = Links().Hit();
    if (!hits)
        throw Match3Core::M3Exception(*this, "hit mech required!");
    return *hits;
}

} // namespace Norvellan::Match3
