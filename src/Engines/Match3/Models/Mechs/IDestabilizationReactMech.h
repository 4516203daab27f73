#pragma once

namespace Norvellan::Match3 {

// Told whenever the board is set in motion.
class IDestabilizationReactMech {
public:
    virtual ~IDestabilizationReactMech() = default;
    virtual void HandleAllMechDestabilized() = 0;

    // Down while the mech has nothing to do when the board is set in motion:
    // the stability monitor does not tell it then. A mech that drops it
    // raises it again whenever its state may give it something to do.
    bool HearsDestabilisation() const { return _hearsDestabilisation; }

protected:
    void SetHearsDestabilisation(bool hears) { _hearsDestabilisation = hears; }

private:
    bool _hearsDestabilisation = true;
};

} // namespace Norvellan::Match3
