#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

#include "CommonCore/Purchasing/PurchasingService.h"
#include "Game/App.h"

namespace Norvellan::Game {

bool BaseSpecialOfferController::IsWantsToShowSpecialWindow(bool checkingForRemindSequence) const
{
    if (!checkingForRemindSequence && SpecialWindowWasShownInCurrentSession() && !IsGoingToShowInRemindSequence)
        return false;
    const App* app = App::Instance();
    const Core::PurchasingService* purchasing = app ? app->PurchasingService() : nullptr;
    return purchasing && purchasing->IsInitialized() && IsReadyToShow(-1);
}

void BaseSpecialOfferController::TrySetShowedInRemindSequence()
{
    if (!IsGoingToShowInRemindSequence)
        return;
    IsGoingToShowInRemindSequence = false;
    ShowedInRemindSequence = true;
}

} // namespace Norvellan::Game
