#pragma once

#include "Core/Event.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include <vector>

namespace Norvellan::Match3 {

// What the mech API reads of the progression mech, which divides the board
// into pages.
class IProgressionMech {
public:
    virtual ~IProgressionMech() = default;
    virtual int CurrentPageIndex() const = 0;
    // The rectangle of page CurrentPageIndex.
    virtual Match3Core::GridRect CurrentPageArea() const = 0;
    // The page rectangles by page number.
    virtual const std::vector<Match3Core::GridRect>& Pages() const = 0;
    // Raised after the mech has switched to another page.
    virtual Engine::Event<>& CurrentPageChange() = 0;
};

} // namespace Norvellan::Match3
