#pragma once

#include "Game/Library/Items/StepRewards.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class BattlePassWinTransition;

// The regular pass has type Base; no pass is created with Regular.
enum class BattlePassType { Invalid = 0, Regular = 1, Short = 2, Quest = 3, Base = 4 };

// Which part a pass shows on the win screens.
enum class BattlePassTicketPart { Ticket, BigPrize, GoldTicket };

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
    // A level of the player's started, won or lost; the pass's rules decide
    // what that earns.
    virtual void IncreaseTriesNumber() {}
    virtual void OnLevelWin() {}
    virtual void OnLevelLose() {}
    // Tickets of a reward; the pass's rules decide where they count.
    virtual void IncreaseTicketCount(int /*count*/) {}

    // The earned tickets have been shown.
    void ShowEarnedTicketsCount() { EarnedTicketsCount = 0; }

    // The stage last shown in a window is set and below the current one.
    bool HasNewLevel() const { return _lastWindowStage != -1 && _lastWindowStage < CurrentStage; }
    // The tickets inside the stage that oldValueTickets reaches: the prices
    // from stage 1 on are taken off while the value covers them; past every
    // stage, the last stage's price.
    int GetPreviousTickets(int oldValueTickets) const;
    // A reward of a reached stage (of every stage with allStages) is still
    // to collect; a purchased pass's paid rewards count with includePurchased.
    virtual bool HasNotCollectedItems(bool allStages, bool includePurchased) const;
    // The paid pass's picture; none without the pass's art.
    virtual std::shared_ptr<const Engine::Sprite> GetPaidSprite() const { return PaidSprite; }
    // The pass's part of the win screens under parent, with this pass as its
    // controller; none when the pass has no part (logged unless
    // nullResultAllowed).
    BattlePassWinTransition* CreateTicketsTransition(Engine::Transform* parent, bool nullResultAllowed);
    // With nothing left to collect and the pass not bought, the gold ticket
    // offers it; at the last stage the tickets go to the big prize; else
    // they count into the stage.
    BattlePassTicketPart ChooseTicketPart() const;
    // What builds the parts from the pass's UI package.
    using TicketsTransitionFactory = std::function<BattlePassWinTransition*(BattlePass& pass, Engine::Transform* parent)>;
    static void SetTicketsTransitionFactory(TicketsTransitionFactory factory);

    // Tickets earned in the level just won.
    int EarnedTicketsCount = 0;
    // All the tickets of the pass.
    int TicketsCount = 0;
    // The stage reached, and the tickets inside it.
    int CurrentStage = 0;
    int CurrentTicketsCount = 0;
    std::vector<RewardByStep> RewardsByStep;
    // What the current big prize costs, and the tickets towards it.
    int BigPrizeTicketsCount = 0;
    int TicketPrices = 0;
    bool IsPurchased = false;
    bool IsTicketMultiplierEnable = false;
    bool HasBigPrize = false;
    bool HasCollectAllTickets = false;
    bool NeedsShowBigPrize = false;
    // Its main window was ever shown (saved with the pass).
    bool ShowedMainWindow = false;
    // Its main window was opened in this session.
    bool NeedToShowMainWindowOnStart = false;
    // Rewards of reached stages not collected yet, and of stages ahead.
    bool HasUncollectedReachedRewards = false;
    bool HasUncollectedRewardsAhead = true;
    std::shared_ptr<const Engine::Sprite> PaidSprite;

    // The stage the pass windows last showed (-1: none), and its copy that
    // the win screen's ticket part advances.
    int _lastWindowStage = -1;
    int _fakeLastWindowStage = -1;
};

// A pass of a given type with nothing of its own: what tests and scripts
// set up until the passes are built.
class StandInBattlePass final : public BattlePass {
public:
    explicit StandInBattlePass(BattlePassType type, bool active = true) : Active(active), _type(type) {}
    // A regular pass of five 10-ticket stages after a free first one, whose
    // windows last showed stage 1 with 4 tickets inside stage 2, and which
    // earned that many tickets in the level just won.
    static std::unique_ptr<StandInBattlePass> OverFixture(int earnedTickets);
    // Sets all the tickets and the stage they reach; only the last stage has
    // no rewards ahead.
    void SetTickets(int ticketsCount);
    BattlePassType Type() const override { return _type; }
    bool IsActive() const override { return Active; }
    // Counted only.
    void IncreaseTriesNumber() override { ++TriesNumber; }
    void OnLevelWin() override { ++LevelWins; }
    void OnLevelLose() override { ++LevelLoses; }
    void IncreaseTicketCount(int count) override
    {
        if (count != 0)
            SetTickets(TicketsCount + count);
    }

    bool Active;
    int TriesNumber = 0;
    int LevelWins = 0;
    int LevelLoses = 0;

private:
    BattlePassType _type;
};

} // namespace Norvellan::Game
