#pragma once

namespace Norvellan::Match3 {

// The host's listener of stability changes and of the round's end; the mech
// API calls it.
class ILevelRoundListener {
public:
    virtual ~ILevelRoundListener() = default;
    virtual void OnAllMechStabilized() = 0;
    virtual void OnMechDestabilised() = 0;
    virtual void OnLevelRoundExit() = 0;
    virtual void OnForcedWinForDebug() = 0;
};

} // namespace Norvellan::Match3
