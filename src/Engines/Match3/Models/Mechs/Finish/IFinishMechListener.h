#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class FinishMechFinishReason;

// The match-3 scene: runs the win or lose sequence when the round ends.
class IFinishMechListener : public Match3Core::IMechListener {
public:
    virtual ~IFinishMechListener() = default;
    virtual void OnLevelRoundFinished(const FinishMechFinishReason& finishReason) = 0;
};

} // namespace Norvellan::Match3
