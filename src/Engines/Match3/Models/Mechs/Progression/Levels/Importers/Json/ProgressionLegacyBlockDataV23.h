/*
 * Holds the page corners of a version 23 progression block, read from its JSON text.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionPageData.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The progression block, legacy version 23: {"pages": [{"row", "col"}]}.
struct ProgressionLegacyBlockDataV23 final : Match3Core::IBlockData {
    using PageData = ProgressionPageData;

    std::vector<PageData> pages;

    int Version() const override { return 23; }
    int GetMinRequiredVersion() const override { return 23; }
    // Null tells the reader that this version has no "single" flag; the parsed list replaces the
    // one held before.
    void ReadJsonText(std::string_view text) { pages = PageData::ReadPages(text, nullptr); }
};

} // namespace Norvellan::Match3
