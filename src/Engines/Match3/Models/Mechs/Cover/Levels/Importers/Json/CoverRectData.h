#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A cover's rectangle in a block: p the top-left cell index, w columns, h rows.
struct CoverRectData {
    int p = 0;
    int w = 0;
    int h = 0;

    Match3Core::GridRect ToRect(const Match3Core::GridRect& boardArea) const
    {
        return {boardArea.GetCellByIndex(p), h, w};
    }
    // A block's list as rectangles, in order.
    static std::vector<Match3Core::GridRect> ToRects(const std::vector<CoverRectData>& list,
                                                     const Match3Core::GridRect& boardArea)
    {
        std::vector<Match3Core::GridRect> rects;
        for (const CoverRectData& data : list)
            rects.push_back(data.ToRect(boardArea));
        return rects;
    }
    // One rectangle of a block's list.
    static void Read(const nlohmann::json& element, CoverRectData& item);
    // Code 2 naming the importer unless the rectangle has a cell and lies
    // wholly in the board area.
    void Check(const std::string& importerName, std::string_view coverKind, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
