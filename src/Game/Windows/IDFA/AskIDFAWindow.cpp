/*
 * Shows what each answer to the tracking question earns, asks the system once and hands over the
 * matching gift. Load copies both gifts and resets the state of the opening; OK or a close request
 * leads through Ask and AskSystem to the system prompt. The answer comes back in
 * OnDoneTrackingAuthorization, which picks one of the two gifts and passes it to GiveReward. The
 * caller's action is kept in _onCloseAction until GiveReward takes it out and either runs it or
 * hands it to the reward overlay.
 */
#include "Game/Windows/IDFA/AskIDFAWindow.h"

#include "CommonCore/Debugging/Debug.h"
#include "Core/Log.h"
#include "Game/Analytics/ConsentMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/RestorePurchaseWindow.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/Object.h"

#include <utility>

namespace Norvellan::Game {

namespace {

std::int32_t AskIDFAHardCoins(const std::optional<Drops>& drops)
{
    // A gift that was not supplied counts as 0 coins, so the labels still get a number.
    return drops ? drops->GetMoneyDropByCurrencyId(CurrencyLibrary::HARD_ID)->value : 0;
}

void AskIDFALog(Core::EventData&& data) { GameAnalyticsController::LogEvent(data); }

} // namespace

AskIDFAWindow::~AskIDFAWindow() = default;

void AskIDFAWindow::FindParts()
{
    // Load and AttachListeners both call this and either may come first; the flag keeps the later
    // call from searching the hierarchy again.
    if (_partsFound)
        return;
    _partsFound = true;
    Bind();
    Engine::Transform& root = GetTransform();
    _acceptDescription = SystemWindowParts::Find<Engine::Text>(root, "acceptDescription");
    _acceptCoinsCount = SystemWindowParts::Find<Engine::Text>(root, "acceptCoinsCount");
    _refuseDescription = SystemWindowParts::Find<Engine::Text>(root, "refuseDescription");
    _refuseCoinsCount = SystemWindowParts::Find<Engine::Text>(root, "refuseCoinsCount");
    _okBtn = SystemWindowParts::Find<Engine::Button>(root, OK_BUTTON);
}

void AskIDFAWindow::Load(const RewardLibItem* acceptRewardLibItem, const RewardLibItem* refuseRewardLibItem,
                         std::function<void()> onClose)
{
    FindParts();
    SetClosedByHiderClick(false);
    _asked = false;
    _onCloseAction = std::move(onClose);
    _acceptRewardLibItem = acceptRewardLibItem;
    _refuseRewardLibItem = refuseRewardLibItem;
    // Copies: the library's bundles stay as they are whatever the grant does.
    _acceptDropData.reset();
    _refuseDropData.reset();
    if (acceptRewardLibItem)
        _acceptDropData.emplace(acceptRewardLibItem->drop);
    if (refuseRewardLibItem)
        _refuseDropData.emplace(refuseRewardLibItem->drop);
    if (_acceptDropData && !_acceptDropData->decorSkins.empty()) {
        _previewDecorSkin = _acceptDropData->decorSkins.front();
        // Each branch clears the other preview, so the two are never set together. A gift with
        // decor skins 12 and 15 plus a character skin previews decor skin 12 alone.
        _previewNpcSkin.reset();
    } else if (_acceptDropData && !_acceptDropData->npcSkins.empty() && _acceptDropData->npcSkins.front()) {
        _previewNpcSkin = std::make_pair(_acceptDropData->npcSkins.front()->npc, _acceptDropData->npcSkins.front()->skin);
        _previewDecorSkin.reset();
    }
    SystemWindowParts::SetText(_acceptCoinsCount, std::to_string(AskIDFAHardCoins(_acceptDropData)));
    SystemWindowParts::SetText(_refuseCoinsCount, std::to_string(AskIDFAHardCoins(_refuseDropData)));
    if (const Game::Locale::WindowsLocale* texts = Locale()) {
        SetTexts(texts->askIDFA.title1, texts->askIDFA.description1, nullptr);
        SystemWindowParts::SetLabel(_okBtn, texts->askIDFA.okBtn1);
        SystemWindowParts::SetText(_acceptDescription, texts->askIDFA.rewardAccept);
        SystemWindowParts::SetText(_refuseDescription, texts->askIDFA.rewardRefuse);
    }
    // Called after the gifts, previews and texts are in place, so an override can rely on them.
    AfterLoad();
    AskIDFALog(IDFAWindowOurMetaData("open", 0));
}

void AskIDFAWindow::ReloadContent()
{
    AttachListeners();
    NoticeWindow::ReloadContent();
}

void AskIDFAWindow::AttachListeners()
{
    NoticeWindow::AttachListeners();
    FindParts();
    // A reload while the answer is pending must not wire OK again, hence the check; the next Load
    // clears the flag.
    if (!_asked)
        ListenClick(_okBtn, [this] { OnClick_OkBtn(_okBtn); });
}

void AskIDFAWindow::ClearOnDestroy(bool restart)
{
    // The click handlers capture this, so they are detached before the base class clears the
    // window.
    DetachListeners();
    NoticeWindow::ClearOnDestroy(restart);
}

void AskIDFAWindow::OnClick_OkBtn(Engine::Button*) { Ask("next"); }

void AskIDFAWindow::OnCloseTriggered()
{
    // The close button asks the system too: the answer still picks a gift.
    if (State() == WindowState::Open)
        Ask("close");
}

// Uses no window state, which lets the window without a gift share it. Two events follow the
// request: one carries the caller's status, the other reports "open" for the system's own prompt.
void AskIDFAWindow::AskSystem(const char* status, std::function<void(EAuthorizationStatus)> onAnswer)
{
    ATTracking::RequestTrackingAuthorization(std::move(onAnswer));
    AskIDFALog(IDFAWindowOurMetaData(status, 0));
    AskIDFALog(IDFAWindowMetaData("open"));
}

void AskIDFAWindow::Ask(const char* status)
{
    // One question an opening: a second press waits for the same answer.
    if (_asked)
        return;
    // Set before the request goes out, so a second press, a close request or a listener reload
    // already sees the question as asked.
    _asked = true;
    StopListenedClicks();
    // The system answers in its own time, and the window may be destroyed by then; the Ref then
    // yields null and the answer is dropped, with no gift and no mark on the player.
    AskSystem(status, [self = Engine::Ref<AskIDFAWindow>(this)](EAuthorizationStatus answer) {
        if (AskIDFAWindow* window = self.Get())
            window->OnDoneTrackingAuthorization(answer);
    });
}

void AskIDFAWindow::OnDoneTrackingAuthorization(EAuthorizationStatus status)
{
    Engine::Log::Info("OnDone_TrackingAuthorization: " + ATTracking::StatusName(status));
    // Only Authorized earns the accept gift; every other status counts as a refusal.
    const bool authorized = status == EAuthorizationStatus::Authorized;
    // Drops and item are picked by the same flag, so the bundle granted and the id recorded belong
    // to the same gift.
    GiveReward(authorized ? _acceptDropData : _refuseDropData,
               authorized ? _acceptRewardLibItem : _refuseRewardLibItem);
    if (Player* player = Player::Instance())
        player->SetIDFARequested();
    AskIDFALog(IDFAWindowMetaData(authorized ? "accept" : "refused"));
}

void AskIDFAWindow::GiveReward(const std::optional<Drops>& drops, const RewardLibItem* item)
{
    // Taken out before anything else, so the member is empty on both paths below and the action
    // cannot be started again from it.
    std::function<void()> onClose = std::exchange(_onCloseAction, nullptr);
    // Reached when Load was given null for the item that matches the answer. The error is logged,
    // but the caller's action still runs and the window still closes, so the flow waiting on it
    // goes on.
    if (!drops || !item) {
        Core::Debug::LogError("AskIDFAWindow: no reward was given to user");
        if (onClose)
            onClose();
        Close();
        return;
    }
    RestorePurchaseParams params;
    params.drops = *drops;
    params.placeTag = REWARD_PLACE;
    params.logType = REWARD_LOG_TYPE;
    params.status = item == _acceptRewardLibItem ? "accept" : "refused";
    if (Player* player = Player::Instance(); player && player->GetData()) {
        // The item's id is recorded and a save requested before the overlay opens. Without player
        // data this step is skipped and the overlay is shown all the same.
        player->GetData()->rewards.push_back(item->id);
        player->SaveData();
    }
    // The overlay grants the gift: no transaction was opened for it.
    RestorePurchaseWindow::ShowReward(params, std::move(onClose), true);
    // The caller's action now belongs to the overlay, so this window closes without holding it.
    Close();
}

std::string AskIDFAWindow::AcceptCoinsText() const { return SystemWindowParts::TextOf(_acceptCoinsCount); }

std::string AskIDFAWindow::RefuseCoinsText() const { return SystemWindowParts::TextOf(_refuseCoinsCount); }

} // namespace Norvellan::Game
