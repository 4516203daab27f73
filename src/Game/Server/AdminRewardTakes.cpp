/*
 * Keeps the ids of credited but unconfirmed rewards in the local store and sends their takes to
 * the server. No copy stays in memory: each public call and the reply handler read the list anew.
 * Take writes the id before it sends, and the handler in Send removes it after a successful reply,
 * so a take that fails in between is still there for ResendUnconfirmed.
 */
#include "Game/Server/AdminRewardTakes.h"

#include "CommonCore/Server/RequestSendProcess.h"
#include "CommonCore/Storage/ReadResult.h"
#include "Game/Server/GameRequestController.h"
#include "Game/Server/Requests/TakeRewardsRequest.h"
#include "Game/Storages/GamePrefsStorage.h"
#include "Game/Storages/GameStorageController.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace Norvellan::Game::Server {

namespace {

// The local store keeps them apart from the synced save, whose document
// the server knows field by field.
std::vector<std::int32_t> AdminRewardTakesLoad()
{
    // Without a local store, after a failed read or with no saved text the list stays empty, which
    // the callers treat as nothing recorded.
    std::vector<std::int32_t> ids;
    GamePrefsStorage* storage = GameStorageController::LocalStorage();
    if (!storage)
        return ids;
    // The callback fills ids by reference and ids is returned below, so this relies on Load
    // calling back before it returns.
    storage->Load(AdminRewardTakes::STORAGE_KEY, [&ids](const Core::ReadResult& result) {
        if (!result.IsSuccess() || !result.Data())
            return;
        std::istringstream text(*result.Data());
        std::string id;
        while (std::getline(text, id, ','))
            try {
                ids.push_back(static_cast<std::int32_t>(std::stol(id)));
            } catch (const std::exception&) {
                // A damaged entry is dropped; the others are still sent.
            }
    });
    return ids;
}

void AdminRewardTakesStore(const std::vector<std::int32_t>& ids)
{
    GamePrefsStorage* storage = GameStorageController::LocalStorage();
    if (!storage)
        return;
    // An empty list drops the key instead of saving an empty text.
    if (ids.empty()) {
        storage->Remove(AdminRewardTakes::STORAGE_KEY);
        return;
    }
    std::string text;
    for (std::int32_t id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    storage->Save(AdminRewardTakes::STORAGE_KEY, text);
}

} // namespace

bool AdminRewardTakes::IsRecorded(std::int32_t rewardId)
{
    const std::vector<std::int32_t> ids = AdminRewardTakesLoad();
    return std::ranges::find(ids, rewardId) != ids.end();
}

std::vector<std::int32_t> AdminRewardTakes::Unconfirmed()
{
    return AdminRewardTakesLoad();
}

void AdminRewardTakes::Take(std::int32_t rewardId)
{
    std::vector<std::int32_t> ids = AdminRewardTakesLoad();
    // A second take of the same id is not recorded twice, but it is sent again.
    if (std::ranges::find(ids, rewardId) == ids.end()) {
        ids.push_back(rewardId);
        AdminRewardTakesStore(ids);
    }
    Send({rewardId});
}

void AdminRewardTakes::ResendUnconfirmed()
{
    const std::vector<std::int32_t> ids = AdminRewardTakesLoad();
    if (!ids.empty())
        Send(ids);
}

void AdminRewardTakes::Send(const std::vector<std::int32_t>& ids)
{
    // No process means no reply to wait for; the ids stay recorded.
    const auto process = TakeRewardsRequest::Send(ids);
    if (!process)
        return;
    process->Handle([ids](const Core::RequestResult<Core::Response>& result) {
        if (!result.isSuccess)
            return;
        // Read again, because other takes may have been recorded since the send: with 3 sent and
        // "3,8" stored by now, 8 stays.
        std::vector<std::int32_t> unconfirmed = AdminRewardTakesLoad();
        auto confirmed = [&ids](std::int32_t id) { return std::ranges::find(ids, id) != ids.end(); };
        std::erase_if(unconfirmed, confirmed);
        AdminRewardTakesStore(unconfirmed);
        // The last "authorize" may have granted these again before the server
        // heard of their takes: credited already, they are no longer waiting.
        if (GameRequestController* requests = GameRequestController::Instance())
            std::erase_if(requests->rewards, [&confirmed](const auto& reward) { return confirmed(reward.id); });
    });
}

} // namespace Norvellan::Game::Server
