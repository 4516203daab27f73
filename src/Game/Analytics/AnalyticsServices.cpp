/*
 * Reduces each logged event to its name and channel, tagged with the service's name; the event's
 * own columns do not reach the hook record.
 */
#include "Game/Analytics/AnalyticsServices.h"

#include "CommonCore/Analytics/EventData.h"
#include "Game/Player/Player.h"

namespace Norvellan::Game {

void SinkAnalyticsService::LogEvent(Core::EventData& eventData)
{
    if (Player* player = Player::Instance())
        PlayerHooks::Record(player->Hooks().analyticsEvents,
                            PlayerHooks::AnalyticsEvent{_serviceName, eventData.Name(), eventData.BroadcastChannel()});
}

bool FirebaseAnalyticsService::SetUserMetadata(const std::string& key, const std::string&) { return !key.empty(); }

} // namespace Norvellan::Game
