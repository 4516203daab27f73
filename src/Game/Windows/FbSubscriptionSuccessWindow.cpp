/*
 * Shows the control library's reward for connecting and pays it when the window closes. Load puts
 * the first currency amount in the label and arms one grant. Close starts the base close, applies
 * the drop, saves, logs it and flies it from the label's place, then runs the callback. Both read
 * the reward afresh through FbReward.
 */
#include "Game/Windows/FbSubscriptionSuccessWindow.h"

#include "CommonCore/Debugging/Debug.h"
#include "Json/Json.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Windows/SystemWindowParts.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <utility>

namespace Norvellan::Game {

Drops FbSubscriptionSuccessWindow::FbReward()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    if (!client || client->fbReward.Empty())
        return {};
    try {
        std::vector<DropData> records;
        // The text is parsed on each call; a tree that is not an array of drop records throws out
        // of get and ends in the catch below, which gives no reward.
        Engine::Json::Read(client->fbReward.text,
                           [&records](const nlohmann::json& tree) { records = tree.get<std::vector<DropData>>(); });
        return Drops(records);
    } catch (const std::exception& error) {
        Core::Debug::LogErrorFormat("fbReward cannot be read: {0}", error.what());
        return {};
    }
}

std::int32_t FbSubscriptionSuccessWindow::FbRewardAmount()
{
    const Drops reward = FbReward();
    // A reward of 50 of one currency and 20 of another reads 50; an empty list or a null first
    // item reads 0.
    return reward.money.empty() || !reward.money.front() ? 0 : reward.money.front()->value;
}

void FbSubscriptionSuccessWindow::Load(bool showCurrencyPanel, std::function<void()> callback)
{
    Bind();
    _showCurrencyPanel = showCurrencyPanel;
    _callback = std::move(callback);
    // The window object may be loaded again, so each Load arms one new grant.
    _granted = false;
    if (!_reward)
        _reward = SystemWindowParts::Find<Engine::Text>(GetTransform(), "reward");
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SetTexts(texts->fbSubscriptionSuccess.title, texts->fbSubscriptionSuccess.description,
                 &texts->fbSubscriptionSuccess.okBtn);
    SystemWindowParts::SetText(_reward, std::to_string(FbRewardAmount()));
}

void FbSubscriptionSuccessWindow::Close()
{
    // A second press while the window is on its way out must neither close it nor grant again.
    if (IsClosingOrClosed())
        return;
    NoticeWindow::Close();
    if (_granted)
        return;
    _granted = true;
    Player* player = Player::Instance();
    PlayerData* data = player ? player->GetData() : nullptr;
    if (data && player->Drop) {
        const Drops reward = FbReward();
        // The flag and the grant are written together.
        data->fbRewardReceived = true;
        // Applied before the flight, which carries this transaction id to the HUD, and saved at
        // once together with the flag.
        const int transactionId = player->Drop->ApplyAnimatedDrop(reward);
        player->ForcedSave();
        DropChangedMetaData record(PLACE_TAG, EBroadcastChannel::Default, reward, 0, DROP_TYPE, 0);
        GameAnalyticsController::LogEvent(record);
        const Engine::Vector3 from = _reward ? _reward->GetTransform().Position() : Engine::Vector3{};
        PlayerHooks::HudDropFlight flight;
        flight.transactionId = transactionId;
        flight.fromX = from.x;
        flight.fromY = from.y;
        flight.fromZ = from.z;
        flight.dropCountPerPart = DROP_COUNT_PER_PART;
        flight.duration = FLIGHT_DURATION;
        flight.previewType = PreviewType::size150x150;
        player->FlyDropToHud(reward, flight, {});
    }
    // Runs without a player or save too, so the opener goes on even when nothing could be granted.
    if (std::function<void()> callback = std::exchange(_callback, nullptr))
        callback();
}

std::string FbSubscriptionSuccessWindow::RewardText() const { return SystemWindowParts::TextOf(_reward); }

} // namespace Norvellan::Game
