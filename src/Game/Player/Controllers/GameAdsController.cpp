#include "Game/Player/Controllers/GameAdsController.h"

#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"

#include <utility>

namespace Norvellan::Game {

namespace {

class NoAdAvailability final : public IAdAvailability {
public:
    bool IsAvailable(EAdsPlace) override { return false; }
};

} // namespace

std::unique_ptr<IAdAvailability> CreateAdAvailability() { return std::make_unique<NoAdAvailability>(); }

GameAdsController::GameAdsController() : _availability(CreateAdAvailability()) {}

GameAdsController::~GameAdsController() = default;

AdCheckResult GameAdsController::CanShowAds(EAdsPlace place, bool)
{
    return {_availability && _availability->IsAvailable(place)};
}

bool GameAdsController::CanShowFailLivesWindow() const
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    if (!Slice() || !client || !client->livesForAdsOnFail || _failLivesWindowShownInVisit)
        return false;
    return Slice()->failLivesShowCount < client->livesForAdsOnFail->limit;
}

void GameAdsController::OnShowFailLivesWindow()
{
    _failLivesWindowShownInVisit = true;
    if (!Slice())
        return;
    ++Slice()->failLivesShowCount;
    DispatchInternalDataChanged();
}

void GameAdsController::OnShowShowroomFailLivesWindow()
{
    if (!Slice())
        return;
    ++Slice()->showroomFailLivesShowCount;
    DispatchInternalDataChanged();
}

void GameAdsController::SetAdAvailability(std::unique_ptr<IAdAvailability> availability)
{
    _availability = availability ? std::move(availability) : CreateAdAvailability();
}

} // namespace Norvellan::Game
