#include "Game/Windows/BaseRateUsWindow.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/OpenWindowMetaData.h"
#include "Game/Analytics/PromotionMetaData.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Player.h"
#include "Game/Support/GameFeedback.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr const char* RATE_WINDOW_TYPE = "rate_window";

RateUsController* BaseRateUsWindowController()
{
    Player* player = Player::Instance();
    return player ? player->RateUs.get() : nullptr;
}

} // namespace

void RateUsStarRow::Bind(Engine::Transform& root, const std::function<void(int)>& onClick)
{
    for (int i = 0; i < STARS; ++i) {
        const std::string path = "stars/star" + std::to_string(i + 1);
        _stars[i] = SystemWindowParts::Find<Engine::Button>(root, path.c_str());
        _full[i] = root.Find(path + "/full");
        _clicks[i] = {};
        if (_stars[i])
            _clicks[i] = _stars[i]->OnClick().Subscribe([onClick, i] { onClick(i); });
    }
}

bool RateUsStarRow::IsFilled(int index) const
{
    const Engine::Transform* full = Fill(index);
    return full && full->LocalScale().x > 0.99f;
}

BaseRateUsWindow::~BaseRateUsWindow() = default;

void BaseRateUsWindow::Load(std::function<void()> onDone)
{
    _onDone = std::move(onDone);
    _onRateClicked = false;
    _currentRate = 0;
    _handedOn = false;
    // A cached window forgets the last opener's choice.
    _needCloseCallback = true;
    const RateUsController* rateUs = BaseRateUsWindowController();
    _libItem = rateUs ? (rateUs->SuitableItem() ? rateUs->SuitableItem() : rateUs->LastSuitableItem()) : nullptr;
    // An answered window that kept the step's callback ends the step as it closes.
    _closedSubscription = OnClosed.Subscribe([this](BaseWindow*) {
        if (!_handedOn)
            RunDone();
    });
}

void BaseRateUsWindow::RunDone()
{
    if (std::function<void()> done = std::exchange(_onDone, nullptr))
        done();
}

std::function<void()> BaseRateUsWindow::HandOnDone()
{
    _handedOn = true;
    return std::exchange(_onDone, nullptr);
}

void BaseRateUsWindow::LogOpened() const
{
    if (const RateUsController* rateUs = BaseRateUsWindowController())
        rateUs->LogEvent("open", 0, "");
    SendOpenRecord();
}

void BaseRateUsWindow::CloseWithCallback()
{
    RunDone();
    Close();
}

void BaseRateUsWindow::OnCloseTriggered()
{
    // Only an ask that closes now is cancelled: while it opens the trigger is
    // locked, and a back key pressed again as it closes cancels nothing more.
    if (!_onRateClicked && ClosedByTriggered() && !IsClosingOrClosed()) {
        if (RateUsController* rateUs = BaseRateUsWindowController())
            rateUs->OnCancelClick();
        CloseWindowMetaData closed(RATE_WINDOW_TYPE, "", _libItem ? _libItem->id : 0);
        GameAnalyticsController::LogEvent(closed);
        RunDone();
    }
    Window::OnCloseTriggered();
}

void BaseRateUsWindow::OpenStoreLink() const
{
    if (!_libItem)
        return;
    const std::string& link = _currentRate < _libItem->goodRatingMinValue ? _libItem->negativeLink : _libItem->positiveLink;
    // Only the store's page opens, whatever the library says.
    if (OperatingSystem::IsStoreLink(link))
        OperatingSystem::OpenURL(link);
    else
        Core::Debug::LogError("BaseRateUsWindow: the store link \"" + link + "\" is not a store page; not opened");
}

bool BaseRateUsWindow::RequestNative() const
{
    const RateUsController* rateUs = BaseRateUsWindowController();
    if (!rateUs || rateUs->IsNativeShowsLimitReached()) {
        OpenStoreLink();
        return false;
    }
    OperatingSystem::RequestStoreReview();
    return true;
}

void BaseRateUsWindow::SendRateRecord() const
{
    RateAppWindowMetaData rate(RATE_WINDOW_TYPE, _currentRate, _libItem ? _libItem->id : 0);
    GameAnalyticsController::LogEvent(rate);
}

void BaseRateUsWindow::SendOpenRecord() const
{
    OpenWindowMetaData opened(RATE_WINDOW_TYPE, "", _libItem ? _libItem->id : 0);
    GameAnalyticsController::LogEvent(opened);
}

void BaseRateUsWindow::OnRateBtnClick(bool needClose, bool withCallback)
{
    _onRateClicked = true;
    if (!_libItem) {
        Core::Debug::LogError("OnRateBtnClick error: libItem is null");
        CloseWithCallback();
        return;
    }
    RateUsController* rateUs = BaseRateUsWindowController();
    GameWindowManager* windows = GameWindowManager::Instance();
    EActionType action = EActionType::Good;
    if (_currentRate < 5) {
        action = EActionType::Bad;
        const std::string& bad = _libItem->badRatingAction;
        using Bad = RateUsWindowLibItem::ConstBadRatingAction;
        if (bad == Bad::SUPPORT_WINDOW) {
            std::function<void()> handed;
            if (needClose && !withCallback)
                handed = HandOnDone();
            if (windows)
                windows->OpenToSupportWindow(std::move(handed), true, nullptr);
        } else if (bad == Bad::SUPPORT) {
            const Locale::WindowsLocale* texts = Locale();
            GameFeedback::Open(texts ? texts->rate.support.mailPrefix : std::string());
        } else if (bad == Bad::STORE) {
            OpenStoreLink();
        } else if (bad == Bad::THX) {
            if (windows)
                windows->OpenRateUsThxWindow({}, true, nullptr);
        } else if (bad == Bad::IN_GAME_REVIEW) {
            if (windows)
                windows->OpenInGameReviewWindow({}, true, nullptr);
        }
        if (rateUs)
            rateUs->OnRateClick(_currentRate, false);
    } else if (_libItem->goodRatingAction == RateUsWindowLibItem::ConstGoodRatingAction::NATIVE) {
        const bool native = RequestNative();
        if (rateUs)
            rateUs->OnRateClick(_currentRate, native);
    } else if (_libItem->goodRatingAction == RateUsWindowLibItem::ConstGoodRatingAction::STORE) {
        OpenStoreLink();
    }
    if (rateUs)
        rateUs->LogEvent(action == EActionType::Good ? "good" : "bad", _currentRate, "");
    if (!needClose)
        return;
    if (!withCallback)
        Close();
    else
        CloseWithCallback();
}

} // namespace Norvellan::Game
