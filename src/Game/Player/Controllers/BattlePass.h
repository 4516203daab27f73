#pragma once

namespace Norvellan::Game {

// The regular pass has type Base; no pass is created with Regular.
enum class BattlePassType { Invalid = 0, Regular = 1, Short = 2, Quest = 3, Base = 4 };

// One running battle pass, as the library, the rewards and the location's
// window chain see it. The progress the chain reads (tickets of the last
// won level, stages, the main window's markers) is held here as plain
// members until the passes' own rules keep it: by default a pass has
// nothing to show.
class BattlePass {
public:
    virtual ~BattlePass() = default;
    virtual BattlePassType Type() const = 0;
    virtual bool IsActive() const = 0;
    // In its active state and the device online.
    virtual bool IsReadyToShow() const;

    // The earned tickets have been shown.
    void ShowEarnedTicketsCount() { EarnedTicketsCount = 0; }

    // Tickets earned in the level just won.
    int EarnedTicketsCount = 0;
    // The stage last shown in a window is below the current one.
    bool HasNewLevel = false;
    bool HasBigPrize = false;
    bool HasCollectAllTickets = false;
    bool NeedsShowBigPrize = false;
    // Its main window was ever shown (saved with the pass).
    bool ShowedMainWindow = false;
    // Its main window was opened in this session.
    bool NeedToShowMainWindowOnStart = false;
};

// A pass of a given type with nothing of its own: what tests and scripts
// set up until the passes are built.
class StandInBattlePass final : public BattlePass {
public:
    explicit StandInBattlePass(BattlePassType type, bool active = true) : Active(active), _type(type) {}
    BattlePassType Type() const override { return _type; }
    bool IsActive() const override { return Active; }

    bool Active;

private:
    BattlePassType _type;
};

} // namespace Norvellan::Game
