#pragma once

namespace Norvellan::Match3 {

// A board object (coloured box, towel) that takes the colour of its colour group.
class IColorGroupObject {
public:
    virtual ~IColorGroupObject() = default;
    // The object's group label: 0 to the engine's colour count.
    virtual int GetColorIdForColorGroup() = 0;
    virtual void SetColorIdForColorGroup(int colorId) = 0;
};

} // namespace Norvellan::Match3
