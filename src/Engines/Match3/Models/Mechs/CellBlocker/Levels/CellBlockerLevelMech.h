#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// A single-cell blocker's level data: its elements in block order. The
// element's mech id picks its block.
class CellBlockerLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Element {
        Match3Core::GridCell Pos;
        int Level = 0;
        // The chain's mirrored drawing; no other blocker has one.
        bool Flipped = false;
        // A sculpture's look, 0 to draw one at load.
        int Variation = 0;
    };

    explicit CellBlockerLevelMech(int mechId) : _mechId(mechId) {}

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Elements.clear(); }

    std::vector<Element> Elements;

private:
    int _mechId;
};

// How a blocker's level data reads its block.
class ICellBlockerLevelMechImporter {
public:
    virtual ~ICellBlockerLevelMechImporter() = default;
    virtual std::vector<CellBlockerLevelMech::Element> EnumerateElements() const = 0;
};

} // namespace Norvellan::Match3
