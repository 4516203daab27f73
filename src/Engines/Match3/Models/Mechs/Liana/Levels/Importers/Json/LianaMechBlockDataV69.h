#pragma once

#include "Engines/Match3/Models/Mechs/CellChain/Levels/Importers/Json/CellChainBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The liana block, version 69: lianas [{f: [{p, l level}], c (1: closed), v look}].
struct LianaMechBlockDataV69 final : Match3Core::IBlockData, CellChainBlockRecord {
    int Version() const override { return 69; }
    int GetMinRequiredVersion() const override { return 69; }
    void ReadJsonText(std::string_view text) { ReadFields(text, "lianas", "f"); }
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
    {
        CellChainBlockRecord::Check(importerName, boardArea, "Flower");
    }
};

} // namespace Norvellan::Match3
