#include "Game/Player/Controllers/RateUsController.h"

#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/WindowManager.h"

#include <memory>
#include <utility>

namespace Norvellan::Game {

void RateUsController::GiveReward(std::function<void()> callback)
{
    std::optional<Drops> drops = std::move(reward);
    reward.reset();
    GameUIController* ui = GameUIController::Instance();
    if (!drops || drops->IsEmpty() || !ui || !ui->HasOverlayManager()) {
        if (callback)
            callback();
        return;
    }
    RestorePurchaseParams prms;
    prms.drops = std::move(drops);
    WindowManager* windows = WindowManager::Instance();
    if (!windows || windows->HasWindowsChain) {
        ui->OverlayManager().ShowRestorePurchaseOverlay(prms, std::move(callback));
        return;
    }
    auto chain = std::make_shared<Core::SerialProcess>(false, std::string());
    chain->AddAsyncAction([prms](Core::Process::DoneCallback onDone) {
        if (GameUIController* current = GameUIController::Instance(); current && current->HasOverlayManager())
            current->OverlayManager().ShowRestorePurchaseOverlay(prms, std::move(onDone));
        else if (onDone)
            onDone();
    });
    windows->BeginWindowChainProcess(std::move(chain), std::move(callback));
}

void RateUsController::OnWindowOpened()
{
    if (!Slice())
        return;
    Slice()->lastShowStamp = static_cast<std::int32_t>(Core::TimeUtil::GetTimestamp());
    DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
