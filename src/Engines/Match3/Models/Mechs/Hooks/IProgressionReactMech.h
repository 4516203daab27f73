#pragma once

namespace Norvellan::Match3 {

// Told after the progression has switched to another page.
class IProgressionReactMech {
public:
    virtual ~IProgressionReactMech() = default;
    virtual void ReactOnProgressionPageChanged() = 0;
};

} // namespace Norvellan::Match3
