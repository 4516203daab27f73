#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetCell.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

class MechApi;

// Collects marks on one counter of the cells' JetCell records. A main marker
// (goal advantage, hindrance removal) owns a search marker that collects the
// marks of cells that only may lead to its purpose. Marks count only on the
// active page's enabled cells; each weighs 1 plus the extra priority; a
// cell's hit count is the largest any marker asked for.
class JetHitCellMarker : public IJetHitCellMarker {
public:
    // name must outlive the marker (a literal).
    JetHitCellMarker(int JetCell::*counter, JetHitCellMarker* searchMarker, std::string_view name)
        : _counter(counter), _searchMarker(searchMarker), _name(name)
    {
    }

    void MarkHitCell(BoardCell& cell, int hitCount) override;
    // The smallest positive timeout asked wins.
    void AddTimeout(int timeout) override;
    // A search marker serves as its own.
    IJetHitCellMarker& MarkerForSearch() override { return _searchMarker ? *_searchMarker : *this; }
    void IncrementPriority(int value) override { _extraPriority += value; }
    void DecrementPriority(int value) override { _extraPriority -= value; }
    IParquetCarryProcess* ParquetCarryProcess() override { return _parquetCarryProcess; }

    // Every cell a marker of the mech marks joins markedCells once, for the
    // next choice to reset; the list must outlive the marker's use.
    void Load(MechApi& api, std::vector<BoardCell*>& markedCells);
    // Takes the round's live set of the active page's enabled cells.
    void PostLoad();
    void Reset(BoardCell* startCell, IParquetCarryProcess* parquetCarryProcess);
    int GetTimeout() const { return _timeout; }
    int MarkCount() const { return _markCount; }
    JetHitCellMarker* GetSearchMarker() const { return _searchMarker; }
    // The marks as warnings in the log.
    void LogStatus() const;

private:
    int JetCell::*_counter;
    JetHitCellMarker* _searchMarker;
    std::string_view _name;
    MechApi* _api = nullptr;
    std::vector<BoardCell*>* _markedCells = nullptr;
    const Match3Core::M3OrderedSet<BoardCell*>* _activePageEnabledBoardCells = nullptr;
    IParquetCarryProcess* _parquetCarryProcess = nullptr;
    int _markCount = 0;
    int _timeout = 0;
    int _extraPriority = 0;
};

class JetHitCellMarkerForGoalSearch final : public JetHitCellMarker {
public:
    JetHitCellMarkerForGoalSearch()
        : JetHitCellMarker(&JetCell::goalSearchMarkCount, nullptr, "JetHitCellMarkerForGoalSearch")
    {
    }
};

class JetHitCellMarkerForGoalAdvantage final : public JetHitCellMarker {
public:
    explicit JetHitCellMarkerForGoalAdvantage(JetHitCellMarkerForGoalSearch& searchMarker)
        : JetHitCellMarker(&JetCell::goalAdvantageMarkCount, &searchMarker, "JetHitCellMarkerForGoalAdvantage")
    {
    }
};

class JetHitCellMarkerForHindranceRemovalSearch final : public JetHitCellMarker {
public:
    JetHitCellMarkerForHindranceRemovalSearch()
        : JetHitCellMarker(&JetCell::hindranceRemovalSearchMarkCount, nullptr,
                           "JetHitCellMarkerForHindranceRemovalSearch")
    {
    }
};

class JetHitCellMarkerForHindranceRemoval final : public JetHitCellMarker {
public:
    explicit JetHitCellMarkerForHindranceRemoval(JetHitCellMarkerForHindranceRemovalSearch& searchMarker)
        : JetHitCellMarker(&JetCell::hindranceRemovalMarkCount, &searchMarker, "JetHitCellMarkerForHindranceRemoval")
    {
    }
};

} // namespace Norvellan::Match3
