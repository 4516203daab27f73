#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

namespace Norvellan::Match3Core {

// The piece a view draws at a grid corner follows from which of the four
// cells around it belong to the area: 1 up-left, 2 up-right, 4 down-left,
// 8 down-right. TArea is any collection with a membership test (Contains,
// contains or count).
class ViewsDotCoder {
public:
    template <class TArea>
    static int GetDotCodeInArea(const TArea& areaPoses, const GridNode& node)
    {
        return (Has(areaPoses, node.UpLeftCell()) ? 1 : 0) + (Has(areaPoses, node.UpRightCell()) ? 2 : 0)
            + (Has(areaPoses, node.DownLeftCell()) ? 4 : 0) + (Has(areaPoses, node.DownRightCell()) ? 8 : 0);
    }

private:
    template <class TArea>
    static bool Has(const TArea& area, const GridCell& cell)
    {
        if constexpr (requires { area.Contains(cell); })
            return area.Contains(cell);
        else if constexpr (requires { area.contains(cell); })
            return area.contains(cell);
        else
            return area.count(cell) != 0;
    }
};

} // namespace Norvellan::Match3Core
