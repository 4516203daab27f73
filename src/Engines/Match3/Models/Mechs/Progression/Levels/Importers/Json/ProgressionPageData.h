#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A page's top-left cell as the progression blocks store it.
struct ProgressionPageData {
    int row = 0;
    int col = 0;

    // The 9 x 11 page at the cell.
    Match3Core::GridRect ToPage() const;

    // The "pages" list of a block's text; raises LevelFormatError.
    static std::vector<ProgressionPageData> ReadPages(std::string_view text, int* single);
};

} // namespace Norvellan::Match3
