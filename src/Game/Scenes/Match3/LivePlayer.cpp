/*
 * Answers the scene's player interfaces, mostly by forwarding to PlayerMatch3Link. One object
 * plays several roles: Levels and Boosts return this same object, or null when the live player
 * lacks that part, and the event and pass members are thin views handed out by pointer. The search
 * for a level by id and the fallback for the round's statistics are the parts with logic of their
 * own.
 */
#include "Game/Scenes/Match3/LivePlayer.h"

#include "Game/Player/PlayerMatch3Link.h"
#include "Game/Scenes/Match3/ILevelLibrary.h"

namespace Norvellan::Game {

// A null answer is how callers learn that there is no level controller. The check is made on each
// call, so a pointer got earlier says nothing about the player now.
ILevelController* LivePlayer::Levels() { return PlayerMatch3Link::HasLevels() ? this : nullptr; }
const IBoostStock* LivePlayer::Boosts() const { return PlayerMatch3Link::HasBoosts() ? this : nullptr; }
bool LivePlayer::CheckTargeting(const std::vector<Server::ResponseTargeting>& targeting) const
{
    return PlayerMatch3Link::CheckTargeting(targeting);
}

int LivePlayer::CurrentLevelId() const { return PlayerMatch3Link::CurrentLevelId(); }
LevelType LivePlayer::CurrentLevelType() const { return PlayerMatch3Link::LevelType(); }
// CurrentUsualLevel gives the same item, which the win sequence reads before FinishLevel to find
// out whether a one-try level was won.
LevelLibItem* LivePlayer::CurrentLevel() const { return PlayerMatch3Link::CurrentLevel(); }

const LevelLibItem* LivePlayer::CurrentPlayedUsualLevel() const { return PlayerMatch3Link::CurrentPlayedUsualLevel(); }

// Searches the library, since an id is not a place in the order. The first match wins, null
// entries are passed over, and null comes back when no library is live or no level has the id.
const LevelLibItem* LivePlayer::GetLevelItem(int levelId) const
{
    if (const ILevelLibrary* library = ILevelLibrary::Instance())
        for (const LevelLibItem* level : library->LevelsByOrder())
            if (level && level->id == levelId)
                return level;
    return nullptr;
}

bool LivePlayer::IsDoggyBankReadyToShow() const { return PlayerMatch3Link::IsDoggyBankReadyToShow(); }

bool LivePlayer::IsLastLevelFailed() const { return PlayerMatch3Link::IsLastLevelFailed(); }
unsigned LivePlayer::FailStreak() const { return PlayerMatch3Link::FailStreak(); }
void LivePlayer::FinishLevel(bool isWin, LevelType levelType) { PlayerMatch3Link::FinishLevel(isWin, levelType); }
void LivePlayer::OpenRateUsWindow(const char* triggerType) { PlayerMatch3Link::OpenRateUsWindow(triggerType); }
bool LivePlayer::CanStartLevel() const { return PlayerMatch3Link::CanStartLevel(); }
bool LivePlayer::CanStartShowroomLevel() const { return PlayerMatch3Link::CanStartShowroomLevel(); }
// The win sequence pays the passes after this, with a one-try level's
// multiplier: the player's own UnreserveLife would pay them once more.
void LivePlayer::UnreserveLife(bool isWin)
{
    PlayerMatch3Link::UnreserveUsualLife(isWin);
}

IShowroomEvent* LivePlayer::ShowroomEvent()
{
    // The view holds no state of the event, so the same member serves after the player is
    // replaced. Null only says that there is no such event now.
    return PlayerMatch3Link::HasShowroomEvent() ? &_showroom : nullptr;
}
IHardcoreEvent* LivePlayer::HardcoreEvent()
{
    return PlayerMatch3Link::HasHardcoreEvent() ? &_hardcore : nullptr;
}

bool LivePlayer::LiveShowroomEvent::IsActive() const
{
    return PlayerMatch3Link::IsShowroomEventActive();
}
void LivePlayer::LiveShowroomEvent::UnreserveLife(bool isWin)
{
    PlayerMatch3Link::UnreserveShowroomLife(isWin);
}

bool LivePlayer::LiveHardcoreEvent::IsReadyToShow() const
{
    return PlayerMatch3Link::IsHardcoreEventReadyToShow();
}
bool LivePlayer::LiveHardcoreEvent::EnoughLives() const
{
    return PlayerMatch3Link::HardcoreEventEnoughLives();
}
bool LivePlayer::LiveHardcoreEvent::IsTimeExpired() const
{
    return PlayerMatch3Link::IsHardcoreEventTimeExpired();
}
// Spelled as IHardcoreEvent declares it, unlike the showroom's UnreserveLife; the override depends
// on the exact name.
void LivePlayer::LiveHardcoreEvent::UnReserveLife(bool isWin)
{
    PlayerMatch3Link::UnreserveHardcoreLife(isWin);
}

bool LivePlayer::LiveBattlePass::IsActive() const
{
    return PlayerMatch3Link::IsBattlePassActive(_shortPass);
}
void LivePlayer::LiveBattlePass::OnLevelWin()
{
    // The empty optional marks a win without a multiplier. _shortPass, set at construction, picks
    // which of the two passes is paid.
    PlayerMatch3Link::PayBattlePassWin(_shortPass, std::nullopt);
}
void LivePlayer::LiveBattlePass::OnLevelWinUseMultiplier(int multiplier)
{
    PlayerMatch3Link::PayBattlePassWin(_shortPass, multiplier);
}

void LivePlayer::AbortLevel() { PlayerMatch3Link::AbortLevel(); }
void LivePlayer::SetRoundFinishReason(bool isVictory, bool isManual)
{
    PlayerMatch3Link::SetRoundFinishReason(isVictory, isManual);
}

LevelStatistics& LivePlayer::Statistics()
{
    // Without the level controller the counts of the round are the scene's own.
    LevelStatistics* statistics = PlayerMatch3Link::Statistics();
    // The reference may lead to the level controller's own counts, so take it afresh for each use
    // and do not keep it over a change of player.
    return statistics ? *statistics : _statistics;
}

int LivePlayer::CurrentLevelOrder() const { return PlayerMatch3Link::CurrentLevelOrder(); }
unsigned LivePlayer::UsualFailStreak() const { return PlayerMatch3Link::UsualFailStreak(); }
bool LivePlayer::TestRecommendedSeedWasPlayed(int seed) const
{
    return PlayerMatch3Link::TestRecommendedSeedWasPlayed(seed);
}
void LivePlayer::AddPlayedRecommendedSeed(int seed) { PlayerMatch3Link::AddPlayedRecommendedSeed(seed); }
void LivePlayer::SetPlayedLevelSeed(int seed) { PlayerMatch3Link::SetPlayedLevelSeed(seed); }
void LivePlayer::SetLastUsualEaseName(const std::string& name) { PlayerMatch3Link::SetLastUsualEaseName(name); }
int LivePlayer::GetBoostCount(int boostId) const { return PlayerMatch3Link::GetBoostCount(boostId); }
bool LivePlayer::IsBoostHasUsedOnce(int boostId) const { return PlayerMatch3Link::IsBoostHasUsedOnce(boostId); }

} // namespace Norvellan::Game
