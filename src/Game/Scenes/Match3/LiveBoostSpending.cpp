/*
 * Forwards boost counts and changes to PlayerMatch3Link, and turns the scene's drop data into the
 * analytics record, translating its channel on the way.
 */
#include "Game/Scenes/Match3/LiveBoostSpending.h"

#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Player/PlayerMatch3Link.h"

namespace Norvellan::Game {

namespace {

// The two enums share value names but are separate types, so values are matched by name and not
// cast. Default, and a value with no case here, both end as Default.
EBroadcastChannel LiveBoostSpendingChannel(IBoostSpending::EBroadcastChannel channel)
{
    switch (channel) {
    case IBoostSpending::EBroadcastChannel::Norvellan:
        return EBroadcastChannel::Norvellan;
    case IBoostSpending::EBroadcastChannel::Firebase:
        return EBroadcastChannel::Firebase;
    case IBoostSpending::EBroadcastChannel::Default:
        break;
    }
    return EBroadcastChannel::Default;
}

} // namespace

int LiveBoostSpending::GetBoostCount(int boostId) const { return PlayerMatch3Link::GetBoostCount(boostId); }
void LiveBoostSpending::AddBoostUsed(int boostId) { PlayerMatch3Link::AddBoostUsed(boostId); }
void LiveBoostSpending::ChangeBoostData(int boostId, int delta, bool sendAction)
{
    PlayerMatch3Link::ChangeBoostData(boostId, delta, sendAction);
}

void LiveBoostSpending::LogEvent(const DropChangedMetaData& data)
{
    // Game:: picks the analytics record; the plain name inside this class means the interface's
    // own type, which the parameter has.
    Game::DropChangedMetaData record(data.placeTag, LiveBoostSpendingChannel(data.channel), 0, 0, data.boostId,
                                     data.boostCount, {}, {}, 0, 0, 0, 0, data.type);
    GameAnalyticsController::LogEvent(record);
}

} // namespace Norvellan::Game
