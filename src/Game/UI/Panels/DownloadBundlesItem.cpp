/*
 * Shows a download button while packages are still to be fetched. Init must supply the button and
 * badge; Update then waits for the assets manager, asks once for a plan and compares the counts,
 * and OnAllAssetsLoaded hides the button or raises the badge.
 */
#include "Game/UI/Panels/DownloadBundlesItem.h"

#include "Core/Log.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Windows/GameWindowManager.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"

#include <string>

namespace Norvellan::Game {

void DownloadBundlesItem::Init(Engine::Button* button, Engine::GameObject* badge)
{
    _btn = button;
    _badge = badge;
    if (_btn)
        _btn->GetGameObject().SetActive(false);
    if (_badge)
        _badge->SetActive(false);
    if (_btn)
        _click = _btn->OnClick().Subscribe([this] {
            if (GameWindowManager* windows = GameWindowManager::Instance())
                windows->OpenBundlesDownloadWindow(true);
            if (_badge)
                _badge->SetActive(false);
        });
}

bool DownloadBundlesItem::Visible() const { return _btn && _btn->GetGameObject().ActiveSelf(); }

void DownloadBundlesItem::SetVisible(bool visible)
{
    // Returning when nothing changes also keeps the log to one line per real change.
    if (!_btn || _btn->GetGameObject().ActiveSelf() == visible)
        return;
    _btn->GetGameObject().SetActive(visible);
    Engine::Log::Info(std::string("the HUD's download button ") + (visible ? "shows" : "hides"));
}

void DownloadBundlesItem::Update()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (!assets)
        return;
    if (!_planned) {
        _planned = true;
        // Subscribed before the check starts, so a result raised during the check is not missed.
        _allLoaded = assets->OnAllAssetsLoaded().Subscribe([this](bool allCompleted) { OnAllAssetsLoaded(allCompleted); });
        assets->CheckAssetsForUpdate(!OperatingSystem::IsWebPlayer());
        Engine::Log::Info("the HUD's download button asked for a plan: " + std::to_string(assets->TotalCount())
                          + " packages to download");
    }
    // With 3 of 5 packages updated the button shows; at 5 of 5, or with none planned, it is not
    // brought up.
    if (assets->UpdatedCount() < assets->TotalCount() && !Visible())
        SetVisible(true);
}

void DownloadBundlesItem::OnAllAssetsLoaded(bool allCompleted)
{
    if (allCompleted)
        SetVisible(false);
    // An incomplete end leaves the button as it is and lights the badge, which a click clears.
    if (_badge)
        _badge->SetActive(!allCompleted);
}

void DownloadBundlesItem::OnDestroy()
{
    // Both handlers hold this item, so they are released before it goes.
    _click.Reset();
    _allLoaded.Reset();
}

} // namespace Norvellan::Game
