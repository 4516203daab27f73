/*
 * Wraps the shared record as version 55 of the block, reading with goals switched off.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The simple tile block, version 55: tiles and noTiles.
struct SimpleTileMechBlockDataV55 final : Match3Core::IBlockData, SimpleTileBlockRecord {
    int Version() const override { return 55; }
    // One tile or one no-tile cell is enough to need 55; with both lists empty the answer is 0.
    int GetMinRequiredVersion() const override { return !tiles.empty() || !noTiles.empty() ? 55 : 0; }
    void ReadJsonText(std::string_view text) { ReadFields(text, false); }
};

} // namespace Norvellan::Match3
