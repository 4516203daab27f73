/*
 * Keeps the start line tiles between the level import, which fills the list, and LineMech::Load,
 * which makes board tiles from it.
 */
#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The level's start line tiles, in block order; empty without a "line" block.
class LineLevelMech final : public Match3Core::BaseLevelMech {
public:
    // A value pair, not the board's Tile, whose name it hides inside this class.
    class Tile {
    public:
        Tile(const Match3Core::GridCell& pos, Match3Core::GridOrient orient) : _pos(pos), _orient(orient) {}

        const Match3Core::GridCell& Pos() const { return _pos; }
        Match3Core::GridOrient Orient() const { return _orient; }

    private:
        Match3Core::GridCell _pos;
        Match3Core::GridOrient _orient;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;

    // A list and not a set, so repeated cells stay.
    std::vector<Tile> Tiles;
};

} // namespace Norvellan::Match3
