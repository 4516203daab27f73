/*
 * Puts a store price on a button's labels and swaps the main label for a spinning image while
 * waiting. The item given to SetText is remembered, so the store's init event can fetch its price
 * again while the button is enabled. The spin loops without end, so ending the wait, disabling and
 * destroying all stop it through KillSpin.
 */
#include "Game/UI/Buttons/BankTextButton.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "CommonCore/Purchasing/Events.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/UI/Buttons/ButtonClickSound.h"
#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

void BankTextButton::SetText(const BankLibItem* bankLibItem)
{
    if (!bankLibItem)
        return;
    // Kept as a bare pointer and read again at the store's init event, so the item must live as
    // long as the button may use it.
    _bankLibItem = bankLibItem;
    SetText(std::optional<std::string>(Core::PurchasingService::Instance().GetLocalizedPriceString(bankLibItem->identificator)));
}

void BankTextButton::SetText(const std::optional<std::string>& text)
{
    // The remembered item stays, so a text set here is replaced by that item's price when the init
    // event arrives.
    const std::string shown = text.value_or(std::string());
    if (_refs.textLabel)
        _refs.textLabel->SetText(shown);
    if (_refs.textDisableLabel)
        _refs.textDisableLabel->SetText(shown);
}

void BankTextButton::BeginShowWaitingConnectionIcon()
{
    if (_waitingConnectionStatus || !_refs.loadingImage)
        return;
    _refs.loadingImage->GetGameObject().SetActive(true);
    KillSpin();
    // A relative turn of -360 degrees in 2 s, repeated forever, is a steady 180 degrees a second.
    // FastBeyond360 is needed because the plain fast mode takes the shortest way, which for a full
    // turn is no movement.
    _waitingConnectionTween = Core::DebugTweenShortcutExtensions::DORotateDbg(_refs.loadingImage,
        "BankTextButton::BeginShowWaitingConnectionIcon", {0.0f, 0.0f, -360.0f}, SPIN_DURATION,
        Engine::ERotateMode::FastBeyond360);
    _waitingConnectionTween->SetEase(Engine::EEase::Linear).SetRelative(true).SetLoops(-1);
    if (_refs.textLabel)
        _refs.textLabel->GetGameObject().SetActive(false);
    _waitingConnectionStatus = true;
}

void BankTextButton::EndShowWaitingConnectionIcon()
{
    // A button that does not show loading keeps a started mark until disabled.
    if (!_refs.needShowLoading || !_refs.loadingImage)
        return;
    _waitingConnectionStatus = false;
    KillSpin();
    _refs.loadingImage->GetGameObject().SetActive(false);
    if (_refs.textLabel)
        _refs.textLabel->GetGameObject().SetActive(true);
}

void BankTextButton::PerformOnClick()
{
    BaseButton::PerformOnClick();
    ButtonClickSound::Play(this);
}

void BankTextButton::OnEnable()
{
    BaseButton::OnEnable();
    _storeInitialised = Core::Events::OnSuccess_Init.Subscribe([this](const Core::PurchaseEventArgs&) {
        if (_bankLibItem)
            SetText(_bankLibItem);
    });
}

void BankTextButton::OnDisable()
{
    _storeInitialised.Reset();
    // Without this, BeginShowWaitingConnectionIcon would return early after the button is enabled
    // again, and the killed spin would not restart.
    _waitingConnectionStatus = false;
    KillSpin();
    BaseButton::OnDisable();
}

void BankTextButton::OnDestroy()
{
    _storeInitialised.Reset();
    KillSpin();
    BaseButton::OnDestroy();
}

void BankTextButton::KillSpin()
{
    if (_waitingConnectionTween)
        _waitingConnectionTween->Kill();
    // Dropping the pointer makes a second call, such as OnDestroy after OnDisable, do nothing.
    _waitingConnectionTween.reset();
}

} // namespace Norvellan::Game
