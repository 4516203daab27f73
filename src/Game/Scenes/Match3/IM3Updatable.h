#pragma once

namespace Norvellan::Game {

// A view object that the match-3 juggler calls once per frame, after the
// round and the view timeline have been stepped.
class IM3Updatable {
public:
    virtual ~IM3Updatable() = default;
    virtual void UpdateM3() = 0;
};

} // namespace Norvellan::Game
