/*
 * Stands in for a real marker by writing every mark and timeout as text into a journal the test
 * owns, so calls can be compared in order; priority changes leave no trace.
 */
#pragma once

// A jet hit-cell marker that journals the marks and waits it is given.

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"

#include <string>
#include <vector>

namespace Norvellan::Match3::Testing {

class RecordingJetMarker final : public IJetHitCellMarker {
public:
    // The journal is held by reference and must outlive the marker.
    explicit RecordingJetMarker(std::vector<std::string>& journal) : _journal(journal) {}
    void MarkHitCell(BoardCell& cell, int hitCount) override
    {
        _journal.push_back("mark" + cell.ToString() + "x" + std::to_string(hitCount));
    }
    void AddTimeout(int timeout) override { _journal.push_back("timeout " + std::to_string(timeout)); }
    // Returning itself sends marks made while searching to the same journal.
    IJetHitCellMarker& MarkerForSearch() override { return *this; }
    void IncrementPriority(int) override {}
    void DecrementPriority(int) override {}
    IParquetCarryProcess* ParquetCarryProcess() override { return nullptr; }

private:
    std::vector<std::string>& _journal;
};

} // namespace Norvellan::Match3::Testing
