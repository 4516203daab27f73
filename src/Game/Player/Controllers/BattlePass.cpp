#include "Game/Player/Controllers/BattlePass.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/UI/Transitions/BattlePassTicketPartLayout.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"

#include <cstddef>
#include <utility>

namespace Norvellan::Game {

namespace {

BattlePass::TicketsTransitionFactory& BattlePassTicketsFactory()
{
    static BattlePass::TicketsTransitionFactory factory;
    return factory;
}

} // namespace

void BattlePass::SetTicketsTransitionFactory(TicketsTransitionFactory factory)
{
    // An empty function brings back the layout path, since creation tests the factory before
    // calling it.
    BattlePassTicketsFactory() = std::move(factory);
}

BattlePassWinTransition* BattlePass::CreateTicketsTransition(Engine::Transform* parent, bool nullResultAllowed)
{
    const TicketsTransitionFactory& factory = BattlePassTicketsFactory();
    BattlePassWinTransition* part = nullptr;
    // Once a factory is set its result is final: a null from it does not fall through to the
    // layout.
    if (factory)
        part = factory(*this, parent);
    else if (const GameAssetsController* assets = GameAssetsController::Instance(); assets && assets->MainUi() && parent)
        part = BattlePassTicketPartLayout::Build(*assets->MainUi(), *parent, *this);
    if (part)
        part->SetController(this);
    else if (!nullResultAllowed)
        Core::Debug::LogError("BattlePass::CreateTicketsTransition: no ticket part in the pass's UI package");
    return part;
}

BattlePassTicketPart BattlePass::ChooseTicketPart() const
{
    // Order matters: an unpurchased pass with nothing left to collect gets the gold ticket even at
    // the last stage.
    if (!HasNotCollectedItems(true, false) && !IsPurchased)
        return BattlePassTicketPart::GoldTicket;
    if (!RewardsByStep.empty() && CurrentStage >= static_cast<int>(RewardsByStep.size()) - 1)
        return BattlePassTicketPart::BigPrize;
    return BattlePassTicketPart::Ticket;
}

bool BattlePass::IsReadyToShow() const
{
    return IsActive() && Core::InternetChecker::IsConnectionAvailable();
}

int BattlePass::GetPreviousTickets(int oldValueTickets) const
{
    int value = oldValueTickets;
    for (std::size_t i = 1; i < RewardsByStep.size(); ++i) {
        if (value < RewardsByStep[i].price)
            return value;
        value -= RewardsByStep[i].price;
    }
    // Paying for every stage reports the last price, a full bar, not the remainder. With prices 0,
    // 10, 10, a total of 14 gives 4, but 20 or more gives 10.
    return RewardsByStep.empty() ? value : RewardsByStep.back().price;
}

bool BattlePass::HasNotCollectedItems(bool allStages, bool) const
{
    return HasUncollectedReachedRewards || (allStages && HasUncollectedRewardsAhead);
}

void StandInBattlePass::SetTickets(int ticketsCount)
{
    TicketsCount = ticketsCount;
    int value = ticketsCount;
    CurrentStage = 0;
    for (std::size_t i = 1; i < RewardsByStep.size() && value >= RewardsByStep[i].price; ++i) {
        value -= RewardsByStep[i].price;
        CurrentStage = static_cast<int>(i);
    }
    CurrentTicketsCount = value;
    HasUncollectedRewardsAhead = CurrentStage + 1 < static_cast<int>(RewardsByStep.size());
}

std::unique_ptr<StandInBattlePass> StandInBattlePass::OverFixture(int earnedTickets)
{
    auto pass = std::make_unique<StandInBattlePass>(BattlePassType::Base);
    for (const int price : {0, 10, 10, 10, 10, 10}) {
        RewardByStep stage;
        stage.price = price;
        pass->RewardsByStep.push_back(std::move(stage));
    }
    pass->_lastWindowStage = 1;
    pass->_fakeLastWindowStage = 1;
    // Must follow the price loop, because the stage is derived from those prices: 14 tickets pay
    // one 10 and leave stage 1 with 4.
    pass->SetTickets(14 + earnedTickets);
    pass->EarnedTicketsCount = earnedTickets;
    pass->HasUncollectedReachedRewards = true;
    pass->BigPrizeTicketsCount = 4;
    pass->TicketPrices = 10;
    pass->ShowedMainWindow = true;
    return pass;
}

} // namespace Norvellan::Game
