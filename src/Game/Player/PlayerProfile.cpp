// The player's record as the rest of the game sets and reads it.
#include "Game/Player/Player.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Debugging/DebugTools.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/PlayerGameSettings.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Helpers/NVExtension.h"

#include <algorithm>

namespace Norvellan::Game {

// ---------------------------------------------------------------- setters

void Player::SetLastTimeSeen(std::int64_t value)
{
    // The setters write through _localData unchecked, so the record must be loaded before they
    // run. The readers further down do check, and answer false or empty without it.
    _localData->lastTimeSeen = value;
    SaveData();
}

void Player::SetDaysGone(std::int32_t value)
{
    _localData->daysGone = value;
    SaveData();
}

// One way: the flag goes to true and nothing in these setters takes it back. SetIDFARequested and
// SaveStarterVideoWatchingState work alike.
void Player::SetPrivacyPolicyAccept()
{
    _localData->privacyAccept = true;
    SaveData();
}

void Player::SetFirebaseToken(const std::string& value)
{
    _localData->firebaseNotificationToken = value;
    SaveData();
}

void Player::SetIDFARequested()
{
    _localData->idfaRequested = true;
    SaveData();
}

// Type and item are stored as a pair before the one save, so this call does not save a new type
// with an old item. The type is cast without a range check, so the caller must pass a value of
// EAvatarType.
void Player::SetAvatar(std::int32_t avatarType, std::int32_t avatarLibItemId)
{
    _localData->avatarData.avatarType = static_cast<EAvatarType>(avatarType);
    _localData->avatarData.avatarLibItemId = avatarLibItemId;
    SaveData();
    // Raised last, so a listener that reads the player back already sees the new avatar.
    _onAvatarChanged.Raise();
}

// The nickname lives beside the avatar but has its own event, so listeners to the avatar are not
// called for a new name.
void Player::SetAvatarNickname(const std::string& value)
{
    _localData->avatarData.nickname = value;
    SaveData();
    _onNicknameChanged.Raise();
}

void Player::SetAfConversionData(const std::string& adset, const std::string& campaign, const std::string& attribution)
{
    Core::Debug::LogFormat("SetAfConversionData adset={0} campaign={1} attribution={2}", adset, campaign, attribution);
    _localData->afAdset = adset;
    _localData->afCampaign = campaign;
    _localData->afAttribution = attribution;
    SaveData();
}

// A set kept in a list: with {3, 5} stored, adding 5 changes nothing and adding 7 gives {3, 5, 7}.
// The save runs in both cases.
void Player::AddCompletedNewbieEvent(std::int32_t eventType)
{
    auto& list = _localData->completedNewbieEvents;
    if (std::find(list.begin(), list.end(), eventType) == list.end())
        list.push_back(eventType);
    SaveData();
}

void Player::AddCompletedNewbieTournament(std::int32_t tournamentType)
{
    auto& list = _localData->completedNewbieTournaments;
    if (std::find(list.begin(), list.end(), tournamentType) == list.end())
        list.push_back(tournamentType);
    SaveData();
}

void Player::SetRef(const std::string& value)
{
    _localData->ref = value;
    SaveData();
}

// Adds to the stored shift instead of replacing it: 3600 and then -600 leave 3000. With the debug
// tools off the call does nothing, not even a save.
void Player::AddTimeHack(std::int32_t value)
{
    if (!DebugTools::IsEnabled())
        return;
    // Held at the int edge: a tester adding on and on must not wrap the shift round.
    _localData->timeHack = Helpers::NVExtension::SumToInt32(_localData->timeHack, value);
    SaveData();
    // Ads may be absent; it is told only after the new shift is in the record.
    if (Ads)
        Ads->TimeHackDelayedResetShowCounts();
}

void Player::SaveStarterVideoWatchingState()
{
    _localData->isStarterVideoWatched = true;
    SaveData();
}

void Player::SaveLastBattlePassId(std::int32_t value)
{
    _localData->lastBattlePassId = value;
    SaveData();
}

void Player::SetHadShortBattlePassEvent(bool) { SaveData(); }

// ---------------------------------------------------------------- facade

std::string Player::PlayerId() const { return _settings ? _settings->PlayerId() : std::string(); }

bool Player::IsAdmin() const { return _localData && _localData->IsAdmin(); }

// These readers return copies, so a caller can keep the text after the record changes or goes
// away.
std::string Player::FirebaseToken() const { return _localData ? _localData->firebaseNotificationToken : std::string(); }
std::string Player::AfAdset() const { return _localData ? _localData->afAdset : std::string(); }
std::string Player::AfCampaign() const { return _localData ? _localData->afCampaign : std::string(); }
std::string Player::AfAttribution() const { return _localData ? _localData->afAttribution : std::string(); }
std::string Player::Ref() const { return _localData ? _localData->ref : std::string(); }
bool Player::IDFARequested() const { return _localData && _localData->idfaRequested; }

std::vector<std::int32_t> Player::CompletedNewbieEvents() const
{
    return _localData ? _localData->completedNewbieEvents : std::vector<std::int32_t>{};
}

std::vector<std::int32_t> Player::CompletedNewbieTournaments() const
{
    return _localData ? _localData->completedNewbieTournaments : std::vector<std::int32_t>{};
}

// The event getters return null both when the events controller is missing and when it has no such
// event, so callers test the pointer once and need not know which.
PaintsEventController* Player::PaintsEvent() const
{
    return EventsController ? EventsController->PaintsEvent() : nullptr;
}

StainedGlassEventController* Player::StainedGlass() const
{
    return EventsController ? EventsController->StainedGlass() : nullptr;
}

SeasonEventController* Player::SeasonEvent() const
{
    return EventsController ? EventsController->SeasonEvent() : nullptr;
}

ShowroomEventController* Player::ShowroomEvent() const
{
    return EventsController ? EventsController->ShowroomEvent() : nullptr;
}

HardcoreEventController* Player::HardcoreEvent() const
{
    return EventsController ? EventsController->HardcoreEvent() : nullptr;
}

// The match-3 link picks between this and ShortBattlePass by its shortPass flag. As with the
// events, null stands for a missing controller or a missing pass.
BattlePass* Player::RegularBattlePass() const
{
    return BattlePassController ? BattlePassController->RegularBattlePass() : nullptr;
}

BattlePass* Player::ShortBattlePass() const
{
    return BattlePassController ? BattlePassController->ShortBattlePass() : nullptr;
}

BattlePass* Player::ShortQuestBattlePass() const
{
    return BattlePassController ? BattlePassController->ShortQuestBattlePass() : nullptr;
}

} // namespace Norvellan::Game
