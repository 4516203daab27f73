/*
 * Reads and checks the bulb block by handing CellChainBlockRecord the two JSON keys and the label
 * for its check.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/CellChain/Levels/Importers/Json/CellChainBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The bulb block, version 63: stands [{s: [{p, l (1: lit)}], c (1: closed)}].
struct BulbMechBlockDataV63 final : Match3Core::IBlockData, CellChainBlockRecord {
    int Version() const override { return 63; }
    int GetMinRequiredVersion() const override { return 63; }
    void ReadJsonText(std::string_view text) { ReadFields(text, "stands", "s"); }
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
    {
        // The qualifier is needed: this Check hides the base's, so a plain call with three
        // arguments would not compile.
        CellChainBlockRecord::Check(importerName, boardArea, "Bulb");
    }
};

} // namespace Norvellan::Match3
