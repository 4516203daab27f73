/*
 * Holds the flag and page corners of a version 31 progression block, read from its JSON text.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionPageData.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The progression block, version 31: {"single": 0 | 1, "pages": [{"row", "col"}]}.
struct ProgressionMechBlockDataV31 final : Match3Core::IBlockData {
    using PageData = ProgressionPageData;

    int single = 0;
    std::vector<PageData> pages;

    int Version() const override { return 31; }
    int GetMinRequiredVersion() const override { return 31; }
    // The flag is written through the pointer before the pages are read, so a failure in the list
    // leaves pages unchanged but possibly not single.
    void ReadJsonText(std::string_view text) { pages = PageData::ReadPages(text, &single); }
};

} // namespace Norvellan::Match3
