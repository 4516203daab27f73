#pragma once

// A round with the real input, dispatch, swap and turn mechs and fakes for
// the rules they call (combo, boosters, the match judge, finish, magic time,
// fail prolong, boost actions, hits, blockers, tutorial, pages). Tiles are
// placed by hand; time is driven with Update.

#include "../RulesTestKit.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMech.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionReactMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionReactMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/IFailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Hit/IHitMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/Swap/ISwapResultAffectMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMech.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Norvellan::Match3::Testing {

struct CellLess {
    bool operator()(const Match3Core::GridCell& a, const Match3Core::GridCell& b) const
    {
        return Match3Core::GridCell::CompareByRowCol(a, b) < 0;
    }
};
using CellSet = std::set<Match3Core::GridCell, CellLess>;

class KitTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<TileState>(); }
    void Perform2SaveState(TileState&) override {}
    void Perform2LoadState(const TileState&) override {}
};

using KitTilePool = Match3Core::M3Pool<KitTile, Match3Core::BaseTile>;

// A booster mech of a given id (line 41, bomb 42, jet 43, colour bomb 44):
// takes a swap when either tile is its own and a double tap on its own tile
// (the colour bomb never), at the game's priorities.
class FakeBoosterMech final : public StatelessTestMech,
                              public IBoostTileMech,
                              public INearbyPosActionReactMech,
                              public IBoostTileTriggerActionReactMech {
public:
    // Never fired by the tests that use it.
    void TriggerBoostEffect(BoostEffectOptions&) override {}
    void TryKillTile(Tile&) override {}
    void TryTriggerTile(Tile&) override {}
    BoostEffectOptions* GetEffectOptions(Tile&, IParquetCarryProcess*) override { return nullptr; }
    Tile& CreateTile() override
    {
        return Api().CreateTile<KitTile>(this, Api().RoundShared<KitTilePool>(8), false, false, 0);
    }
    int NearbyPosActionReactPriority() const override;
    bool TryPerformNearbyPosAction(BoardCell& fromCell, BoardCell& toCell) override
    {
        if (!Owns(fromCell.fixedTile) && !Owns(toCell.fixedTile))
            return false;
        swaps.push_back({fromCell.Pos(), toCell.Pos()});
        return true;
    }
    int BoostTriggerActionReactPriority() const override;
    bool TryPerformBoostTriggerAction(BoardCell& cell) override
    {
        if (Id() == MechId::COLOR_BOMB || !Owns(cell.fixedTile))
            return false;
        taps.push_back(cell.Pos());
        return true;
    }
    bool Owns(const Tile* tile) const { return tile && tile->ParentMech() == this; }

    std::vector<std::pair<Match3Core::GridCell, Match3Core::GridCell>> swaps;
    std::vector<Match3Core::GridCell> taps;
};

// Takes a swap of two booster tiles.
class FakeComboMech final : public StatelessTestMech, public INearbyPosActionReactMech {
public:
    int NearbyPosActionReactPriority() const override { return 100; }
    bool TryPerformNearbyPosAction(BoardCell& fromCell, BoardCell& toCell) override
    {
        if (!IsBooster(fromCell.fixedTile) || !IsBooster(toCell.fixedTile))
            return false;
        combos.push_back({fromCell.Pos(), toCell.Pos()});
        return true;
    }
    static bool IsBooster(const Tile* tile) { return tile && dynamic_cast<IBoostTileMech*>(tile->ParentMech()); }

    std::vector<std::pair<Match3Core::GridCell, Match3Core::GridCell>> combos;
};

// The match mech as a swap judge: a tile matches where the test says so;
// a matched tile is fixed in its cell by the judge.
class FakeMatchJudge final : public StatelessTestMech, public ISwapResultAffectMech {
public:
    bool IsWillAffectTileOnSwapResult(Tile& tile, BoardCell& cell) override
    {
        asked.push_back({tile.Id(), cell.Pos()});
        return matches.count({tile.Id(), cell.Pos().row, cell.Pos().col}) > 0;
    }
    void PerformAffectTileOnSwapResult(Tile& tile, BoardCell& cell) override
    {
        performed.push_back({tile.Id(), cell.Pos()});
        Api().FixTileInCell(tile, cell, false);
    }

    // (tile id, row, col) where the tile would match.
    std::set<std::tuple<int, int, int>> matches;
    std::vector<std::pair<int, Match3Core::GridCell>> asked;
    std::vector<std::pair<int, Match3Core::GridCell>> performed;
};

class FakeFinishMech final : public StatelessTestMech, public ITurnReactMech {
public:
    void OnTurnSpend() override { ++turnSpends; }
    int turnSpends = 0;
};

class FakeMagicTimeMech final : public StatelessTestMech, public IMagicTimeMech {
public:
    void End() override { ++ends; }
    bool OnContinueCommand() override { return continueAwaited; }
    int ends = 0;
    bool continueAwaited = true;
};

class FakeFailProlongMech final : public StatelessTestMech, public IFailProlongMech {
public:
    bool OnProlongAnswer(bool accepted, std::span<const StartAndFailBoostsType> boostTypes) override
    {
        answers.push_back({accepted, std::vector(boostTypes.begin(), boostTypes.end())});
        return true;
    }
    std::vector<std::pair<bool, std::vector<StartAndFailBoostsType>>> answers;
};

class FakeBoostActionMech final : public StatelessTestMech, public IBoostActionMech {
public:
    bool TryTriggerBoostActionAtPos(BoostActionType type, std::span<const Match3Core::GridCell> poses) override
    {
        calls.push_back({type, std::vector(poses.begin(), poses.end())});
        return accept;
    }
    bool TryTriggerGloveFirstCellAction(const Match3Core::GridCell& pos) override
    {
        firstCells.push_back(pos);
        return true;
    }
    std::vector<std::pair<BoostActionType, std::vector<Match3Core::GridCell>>> calls;
    std::vector<Match3Core::GridCell> firstCells;
    bool accept = true;
};

class FakeHitMech final : public StatelessTestMech, public IHitMech {
public:
    void HitOneCellOnly(BoardCell& cell, HitStrength, int, int) override { hits.push_back(cell.Pos()); }
    void HitOneCellEdgeOnly(BoardCell& fromCell, BoardCell& toCell, HitStrength, int, int) override
    {
        edgeHits.push_back({fromCell.Pos(), toCell.Pos()});
    }
    std::vector<Match3Core::GridCell> hits;
    std::vector<std::pair<Match3Core::GridCell, Match3Core::GridCell>> edgeHits;
};

// A blocker (a box, say) standing in some cells: blocks gestures there, takes
// the tile slot, forbids double taps.
class FakeBlockerMech final : public StatelessTestMech,
                              public INearbyPosActionStableAffectMech,
                              public IBoostTileTriggerActionBlockMech,
                              public ICellTileSlotOccupyMech {
public:
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        return blocked.count(cell1.Pos()) || blocked.count(cell2.Pos());
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& cell) override { return blocked.count(cell.Pos()) > 0; }
    bool TestBlocksBoostTrigger(BoardCell& cell) override { return blocked.count(cell.Pos()) > 0; }
    bool OccupiesCellTileSlot(BoardCell& cell) override { return occupied.count(cell.Pos()) > 0; }
    void UnoccupyCellTileSlot(BoardCell&) override {}
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker&, BoardCell&) override {}

    CellSet blocked;
    CellSet occupied;
};

class FakeTutorialMech final : public StatelessTestMech, public ITutorialMech {
public:
    bool TestAllowsDblTapAction(const Match3Core::GridCell&) override { return allows; }
    bool TestAllowsNearbyPosAction(BoardCell&, BoardCell&) override { return allows; }
    bool TestCellIsGoodForNearbyPosAction(BoardCell&) override { return allows; }
    void SkipAll() override { ++skips; }
    bool TryGoToNextHiderOnlyStep() override
    {
        ++nextSteps;
        return hiderOnly;
    }
    bool allows = true;
    bool hiderOnly = false;
    int skips = 0;
    int nextSteps = 0;
};

// One page of the board; Switch moves to another area.
class FakeProgressionMech final : public StatelessTestMech, public IProgressionMech {
public:
    int CurrentPageIndex() const override { return 0; }
    Match3Core::GridRect CurrentPageArea() const override { return _pages[0]; }
    const std::vector<Match3Core::GridRect>& Pages() const override { return _pages; }
    Engine::Event<>& CurrentPageChange() override { return _change; }
    void SetPage(const Match3Core::GridRect& area) { _pages = {area}; }
    // SetPage, and the mech API hears of it (its page and unhidden cells follow).
    void Switch(const Match3Core::GridRect& area)
    {
        SetPage(area);
        _change.Raise();
    }

private:
    std::vector<Match3Core::GridRect> _pages{Match3Core::GridRect(0, 0, 9, 11)};
    Engine::Event<> _change;
};

// Which fakes a round has, besides the real input, dispatch, swap and turn mechs.
struct InputRulesOptions {
    bool boosters = true;
    bool combo = true;
    bool judge = true;
    bool blocker = true;
    bool tutorial = false;
    bool progression = false;
    bool others = true; // finish, magic time, fail prolong, boost actions, hits
    // The level's swap duration (0: the default).
    int swapDuration = 0;
    // A replay text the round plays back; empty: the round records.
    std::string playback{};
};

RulesTestEngine::DescriptorList InputRulesDescriptors(const InputRulesOptions& options);

// The round and its helpers.
class InputRulesRound {
public:
    explicit InputRulesRound(InputRulesOptions options = {}, int rows = 5, int cols = 5, int turnCount = 20,
                             int turnCountOverride = 0);

    int LoadCode() const { return _loadCode; }
    LevelRound& Round() { return *_round; }
    MechApi& Api() { return dynamic_cast<MechApi&>(_round->GetBaseMechApi()); }
    BoardCell& Cell(int row, int col) { return *Api().GetBoardCell({row, col}); }

    InputMech& Input() { return *_round->FindMech<InputMech>(); }
    NearbyPosActionMech& NearbyPos() { return *_round->FindMech<NearbyPosActionMech>(); }
    BoostTileTriggerActionMech& BoostTrigger() { return *_round->FindMech<BoostTileTriggerActionMech>(); }
    SwapMech& Swap() { return *_round->FindMech<SwapMech>(); }
    TurnMech& Turns() { return *_round->FindMech<TurnMech>(); }
    template <class T>
    T& Fake(int mechId)
    {
        return *_round->FindMech<T>(mechId);
    }
    FakeBoosterMech& Booster(int mechId) { return Fake<FakeBoosterMech>(mechId); }
    FakeMatchJudge& Judge() { return Fake<FakeMatchJudge>(MechId::MATCH); }
    FakeBlockerMech& Blocker() { return Fake<FakeBlockerMech>(MechId::BOX); }

    // A plain tile of the colour fixed in the cell.
    Tile& PutColor(int row, int col, int colorId);
    // A booster tile of that mech fixed in the cell.
    Tile& PutBooster(int row, int col, int boosterMechId);
    // Rows of characters: '.' empty, '1'..'6' a colour, 'L' line, 'B' bomb,
    // 'J' jet, 'C' colour bomb, 'X' a tile of no colour kind.
    void PutBoard(const std::vector<std::string>& rows);

    std::size_t LogSize() { return Input().GetActionLogItems().size(); }

private:
    std::unique_ptr<RulesTestEngine> _engine;
    Level _level;
    std::unique_ptr<LevelRound> _round;
    int _loadCode = -1;
};

} // namespace Norvellan::Match3::Testing
