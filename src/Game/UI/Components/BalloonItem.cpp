/*
 * Runs a balloon's flight from the controller's announcement to the handing out of its reward.
 * StartFly starts one tween from below the parent's area to above it; EndFly, reached when that
 * tween completes or after a watched advert, reports the path as completed, stamps the cool-down
 * and calls Load, which hides the balloon and picks the next path. The _flying flag guards both
 * ends, so a second start or end does nothing. Hide and Show pause and resume the same tween.
 */
#include "Game/UI/Components/BalloonItem.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/Ads/AdTypes.h"
#include "Game/Player/Controllers/BalloonController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {

// The paths' x as parts of the location's width, and the sideways drift.
constexpr float BALLOON_ITEM_PATH_X[BalloonItem::PATHS] = {-0.3f, 0.05f, 0.32f};
constexpr float BALLOON_ITEM_DRIFT = 0.08f;
constexpr float BALLOON_ITEM_REWARD_FLIGHT = 0.5f;

} // namespace

BalloonItem::~BalloonItem()
{
    // Covers a destruction that did not go through Dispose: the tween's completion callback holds
    // a raw pointer to this component.
    if (_flight)
        _flight->Kill();
}

void BalloonItem::Init(BalloonController* controller)
{
    _controller = controller;
    // Dropping the old subscription first lets Init run again, even with a null controller,
    // without leaving the previous controller able to start flights.
    _showSubscription = {};
    if (controller)
        _showSubscription = controller->OnShowBalloon().Subscribe([this] { StartFly(); });
    _button = GetGameObject().GetComponent<Engine::Button>();
    _tapSubscription = {};
    if (_button)
        _tapSubscription = _button->OnClick().Subscribe([this] { OnTap(); });
}

void BalloonItem::Load()
{
    Hide();
    // Cycles 0, 1, 2, 0. As _path starts at 0, a Load before the first flight puts that flight on
    // path 1.
    _path = (_path + 1) % PATHS;
}

void BalloonItem::Show()
{
    if (!_flying)
        return;
    GetGameObject().SetActive(true);
    if (_flight)
        _flight->Play();
}

void BalloonItem::Hide()
{
    // Held where it is: a flight ending unseen would count as shown and start the cool-down.
    if (_flight)
        _flight->Pause();
    GetGameObject().SetActive(false);
}

void BalloonItem::Dispose()
{
    if (_flight)
        _flight->Kill();
    _flight.reset();
    Engine::Object::Destroy(&GetGameObject());
}

void BalloonItem::StartFly()
{
    if (_flying || !_controller || !_controller->CanShowItem())
        return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!rect)
        return;
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(rect->Parent());
    if (!parent)
        return;
    // For an area of 1000 x 600 and a balloon 100 high, path 0 starts at x -300, y -400 and ends
    // at x -220, y 400: half the area plus one balloon height beyond the centre each way.
    const Engine::Rect area = parent->GetRect();
    const float height = rect->SizeDelta().y;
    const float x = BALLOON_ITEM_PATH_X[_path] * area.width;
    rect->SetAnchoredPosition({x, -area.height * 0.5f - height});
    _flying = true;
    GetGameObject().SetActive(true);
    _controller->SetCompletedPath(false);
    _controller->UpdateFirstShow();
    Engine::Log::Info("the balloon flies on path " + std::to_string(_path));
    // Paths 0 and 2 drift right, path 1 left: at a width of 1000, path 1 goes from x 50 to -30.
    const float drift = (_path % 2 == 0 ? 1.0f : -1.0f) * BALLOON_ITEM_DRIFT * area.width;
    _flight = Core::DebugTweenShortcutExtensions::DOAnchorPosDbg(
        rect, "BalloonItem.flight", {x + drift, area.height * 0.5f + height}, FLIGHT_DURATION);
    // A steady drift up, as on the wind.
    _flight->SetEase(Engine::EEase::Linear);
    // The token is checked before this is touched, as the component may be gone or marked
    // destroyed by the time the tween completes.
    _flight->OnComplete([this, life = LifeToken()] {
        const auto alive = life.lock();
        if (alive && !alive->destroyed)
            EndFly();
    });
}

void BalloonItem::EndFly()
{
    if (!_flying)
        return;
    // After a tap the tween may still be running; left alive, it would go on moving the hidden
    // balloon and its completion could end a later flight.
    if (_flight)
        _flight->Kill();
    _flight.reset();
    _flying = false;
    if (_controller) {
        _controller->SetCompletedPath(true);
        _controller->UpdateCooldownStamp();
    }
    // Comes after the reset, so the Hide inside Load finds no tween to pause and only deactivates
    // the object.
    Load();
}

void BalloonItem::OnTap()
{
    if (!_flying)
        return;
    Player* player = Player::Instance();
    GameAdsController* ads = player ? player->Ads.get() : nullptr;
    // Without a player or an ads controller the tap falls through to the no-ads window below.
    const AdCheckResult check = ads ? ads->CanShowAds(EAdsPlace::Balloon, true) : AdCheckResult{};
    if (ads && check.IsAvailable()) {
        const Drops* reward = _reward.IsEmpty() ? nullptr : &_reward;
        // Only a watched advert ends the flight from here; after any other result the balloon
        // flies on and can be tapped again.
        ads->ShowAd(EAdsPlace::Balloon, check.AdType, reward, [this, life = LifeToken()](const ShowAdResult& result) {
            const auto alive = life.lock();
            if (!alive || alive->destroyed)
                return;
            // A failed advert says so, as one that could not be offered does,
            // while the location it was tapped on still shows: not over a level
            // played since, nor for the failure the service reports for a
            // player going away (a restart, the quit).
            if (result.Status == EAdStatus::Watched)
                OnAdvertWatched();
            else if (result.Status == EAdStatus::Failed && Player::IsInitialized() && _controller
                     && _controller->CanShowItem())
                OpenNoAdsWindow();
        });
        return;
    }
    OpenNoAdsWindow();
}

void BalloonItem::OpenNoAdsWindow()
{
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenNoAdsWindow(EAdsPlace::Balloon, true, &GetGameObject(), {});
}

void BalloonItem::OnAdvertWatched()
{
    Player* player = Player::Instance();
    if (player && player->Drop && !_reward.IsEmpty()) {
        // Runs before the HUD call, which needs the transaction id. With no HUD or no layer only
        // that second call is skipped.
        const int transactionId = player->Drop->ApplyAnimatedDrop(_reward);
        // A tenth of the largest money amount, at least 1, goes to the HUD call: 250 passes 25,
        // while 7 passes 1 instead of 0. A reward without money also passes 1.
        std::int32_t largest = 0;
        for (const auto& money : _reward.money)
            if (money)
                largest = std::max(largest, money->value);
        if (GameHudDropController* hud = GameHudDropController::Instance(); hud && hud->Layer())
            hud->ShowHudDrop(_reward, {GetTransform().Position()}, transactionId, std::max(largest / 10, 1),
                             BALLOON_ITEM_REWARD_FLIGHT, PreviewType::size100x100, nullptr, false, true, true);
    } else {
        Core::Debug::LogWarning("BalloonItem: the advert was watched with no reward to give");
    }
    // Reached with or without a reward, and after the balloon's position was read for the HUD. If
    // the flight ended while the advert ran, this does nothing, but the reward has still been
    // applied.
    EndFly();
}

} // namespace Norvellan::Game
