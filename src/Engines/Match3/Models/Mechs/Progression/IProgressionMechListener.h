#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

// The progression view: told as a page switch is tried, started, finished
// and the try ends.
class IProgressionMechListener : public Match3Core::IMechListener {
public:
    virtual ~IProgressionMechListener() = default;
    virtual void OnPageSwitchingTryStart() = 0;
    virtual void OnPageSwitchingStart() = 0;
    virtual void OnPageSwitchingFinish() = 0;
    virtual void OnPageSwitchingTryFinish() = 0;
};

} // namespace Norvellan::Match3
