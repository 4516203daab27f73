#pragma once

namespace Norvellan::Game {

// An interface group or overlay that animates in and out as one.
class IUIAnimatable {
public:
    virtual ~IUIAnimatable() = default;
    virtual void PrepareForAnimation(float delay) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ClearAnimation() = 0;
};

} // namespace Norvellan::Game
