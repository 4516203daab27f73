#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3Core {
struct GridCell;
}

namespace Norvellan::Match3 {

// The boost action view: it animates each blow and swap between its start
// and end calls; the model never waits for it.
class IBoostActionMechListener : public Match3Core::IMechListener {
public:
    virtual ~IBoostActionMechListener() = default;
    virtual void OnHammerBlowStarted(const Match3Core::GridCell& pos) = 0;
    virtual void OnHammerBlowEnded(const Match3Core::GridCell& pos) = 0;
    virtual void OnMaulBlowStarted(const Match3Core::GridCell& pos) = 0;
    virtual void OnMaulBlowEnded(const Match3Core::GridCell& pos) = 0;
    virtual void OnGloveSwapStarted(const Match3Core::GridCell& fromPos, const Match3Core::GridCell& toPos) = 0;
    virtual void OnGloveSwapEnded() = 0;
};

} // namespace Norvellan::Match3
