#pragma once

// A round for the combos: the real hit, match, spawn, turn and combo mechs,
// a fake owner of plain coloured tiles (as in the match tests) and, per
// booster kind, the real booster mech or a fake one that journals what the
// combos ask of it. The board is drawn as in the match tests; boosters are
// put in afterwards by position. Every cell hit a combo announces, every hit
// on a plain tile and every fake booster call is recorded with its round time.

#include "../Match/MatchRoundKit.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/BoostEffectOptions.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Combo/IColorBombAndBoostTileProtectMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMechDescriptor.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::ComboKit {

using Match3Core::GridCell;
using MatchKit::KitTile;
using MatchKit::KitTilePool;

// Rows of two alternating colour pairs (no three alike in a row or a
// column), with the given cells left empty for boosters.
inline std::vector<std::string> PlainBoard(int rows, int cols, const std::vector<GridCell>& empty = {})
{
    std::vector<std::string> picture;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < cols; ++c)
            row += static_cast<char>('1' + (r % 2) * 2 + c % 2);
        picture.push_back(row);
    }
    for (const GridCell& pos : empty)
        picture[static_cast<std::size_t>(pos.row)][static_cast<std::size_t>(pos.col)] = '_';
    return picture;
}

inline int Manhattan(const GridCell& a, const GridCell& b)
{
    return std::abs(a.row - b.row) + std::abs(a.col - b.col);
}

struct TimedEvent {
    int time;
    std::string what;
    GridCell pos;
};

// A booster mech of one id that only journals: kills and firings remove the
// tile at once, effects and hits are recorded.
class FakeBoostMech final : public StatelessTestMech, public IBoostTileMech, public ITileOwnMech {
public:
    explicit FakeBoostMech(std::vector<TimedEvent>& events) : _events(events) {}

    Tile& CreateTile() override
    {
        return Api().CreateTile<KitTile>(this, Api().RoundShared<KitTilePool>(8), false, false, 0);
    }
    void TriggerBoostEffect(BoostEffectOptions& options) override { Record("effect", options.EpicenterPos); }
    void TryKillTile(Tile& tile) override
    {
        if (tile.ParentMech() != this || !tile.isOnBoard)
            return;
        Record("kill", tile.NearestGridCell());
        Api().KillTile(tile, false);
    }
    void TryTriggerTile(Tile& tile) override
    {
        if (tile.ParentMech() != this || !tile.isOnBoard)
            return;
        Record("fire", tile.NearestGridCell());
        Api().KillTile(tile, false);
    }
    BoostEffectOptions* GetEffectOptions(Tile& tile, IParquetCarryProcess* parent) override
    {
        if (tile.ParentMech() != this)
            return nullptr;
        _options.Init(tile.NearestGridCell(), parent);
        return &_options;
    }

    Match3::TileGenerationSource* GetOwnTileGenerationSource(int) override { return nullptr; }
    int GetOwnTileSubId(const Tile&) override { return 1; }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker&, Tile&) override {}
    void ReactOnOwnTileHit(Tile& tile, Hit& hit) override
    {
        if (!hit.IsHypo())
            Record("hit", tile.NearestGridCell());
    }
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker&, Tile&, Hit&) override {}
    bool WillHaveEffectOnOwnTileStrongHit(Tile&) override { return true; }

private:
    void Record(const std::string& what, const GridCell& pos)
    {
        _events.push_back({Api().LevelRoundPassedTime(), std::to_string(Id()) + " " + what, pos});
    }

    std::vector<TimedEvent>& _events;
    BoostEffectOptions _options;
};

// Guards the cells it is told of from the colour bomb combo's hits.
class FakeProtectMech final : public StatelessTestMech, public IColorBombAndBoostTileProtectMech {
public:
    bool TestAllowPostComboHitToBoostCell(BoardCell& cell) override { return guarded.count(cell.Pos().row * 100 + cell.Pos().col) == 0; }
    void Guard(const GridCell& pos) { guarded.insert(pos.row * 100 + pos.col); }
    std::set<int> guarded;
};

struct Booster {
    GridCell pos;
    int mechId;
    Match3Core::GridOrient orient = Match3Core::GridOrient::HOR;
};

struct ComboRoundOptions {
    // Booster mechs given as real ones (the rest are fakes).
    std::vector<int> realBoosters;
    // Further descriptors, after the combo mech.
    MatchKit::MatchRound::Extras extras;
    int turns = 20;
    bool protect = false;
};

class ComboRound {
public:
    ComboRound(std::vector<std::string> picture, std::vector<Booster> boosters, ComboRoundOptions options = {});
    ComboRound(const ComboRound&) = delete;
    ComboRound& operator=(const ComboRound&) = delete;

    int Load();
    // The same round cleared and loaded again; the events start anew.
    int Reload();
    MechApi& Api() const { return match.Api(); }
    ComboMech& Combos() const { return match.Mech<ComboMech>(); }
    TurnMech& Turns() const { return match.Mech<TurnMech>(); }
    FakeProtectMech& Protect() const { return match.Mech<FakeProtectMech>(); }
    BoardCell& Cell(int row, int col) const { return *match.Cell(row, col); }
    int Now() const { return Api().LevelRoundPassedTime(); }
    void AdvanceTo(int time) { match.round->Update(time - Now()); }
    // The gesture as the dispatch hands it to the combo mech.
    bool Swipe(const GridCell& from, const GridCell& to)
    {
        return Combos().TryPerformNearbyPosAction(Cell(from.row, from.col), Cell(to.row, to.col));
    }
    // Events whose text is exactly what.
    std::vector<TimedEvent> Events(const std::string& what) const;

private:
    int Prepare(int loadCode);

    // Before the round: its descriptors are made while it is constructed.
    ComboRoundOptions _options;
    std::vector<Booster> _boosters;

public:
    std::vector<TimedEvent> events;
    MatchKit::MatchRound match;
};

} // namespace Norvellan::Match3::Testing::ComboKit
