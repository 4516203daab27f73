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

    // Down for a listener whose OnMechDestabilised does nothing: the mech
    // API then leaves it uncalled (development builds call it still).
    bool HearsMechDestabilised() const { return _hearsMechDestabilised; }

protected:
    void SetHearsMechDestabilised(bool hears) { _hearsMechDestabilised = hears; }

private:
    bool _hearsMechDestabilised = true;
};

} // namespace Norvellan::Match3
