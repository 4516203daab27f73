/*
 * Gives the match-3 scene static calls into the live player. File-local helpers look up the player
 * and one controller and return null when either is absent; the methods test that pointer, or the
 * player itself, before going on. Nothing is kept between calls, so a player replaced in the
 * meantime is picked up by the next one. Reads then fall back to neutral values, and changes
 * without a target are dropped silently. Finishing a level, giving back its life and paying the
 * passes are separate calls here, and nothing ties them together.
 */
#include "Game/Player/PlayerMatch3Link.h"

#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/HardcoreEventController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Helpers/NVExtension.h"

namespace Norvellan::Game {

namespace {

// The pointer is borrowed: the player's Levels keeps ownership, so a result must not be stored
// past the player's life.
LevelController* PlayerMatch3LinkLevels()
{
    Player* player = Player::Instance();
    return player ? player->Levels.get() : nullptr;
}

// Read-only lookup that also wants Slice() to be set, so a controller that exists but has no slice
// counts as no boosts. The two methods that change boosts, AddBoostUsed and ChangeBoostData, do
// not go through here and test only the controller itself.
const BoostsController* PlayerMatch3LinkBoosts()
{
    const Player* player = Player::Instance();
    return player && player->Boosts && player->Boosts->Slice() ? player->Boosts.get() : nullptr;
}

// The player's regular or short pass; none without it.
BattlePass* PlayerMatch3LinkPass(bool shortPass)
{
    const Player* player = Player::Instance();
    return !player ? nullptr : shortPass ? player->ShortBattlePass() : player->RegularBattlePass();
}

// Null has three causes here: no player, no events controller, or no showroom event from that
// controller. Player::ShowroomEvent covers the last two.
ShowroomEventController* PlayerMatch3LinkShowroom()
{
    const Player* player = Player::Instance();
    return player ? player->ShowroomEvent() : nullptr;
}

HardcoreEventController* PlayerMatch3LinkHardcore()
{
    const Player* player = Player::Instance();
    return player ? player->HardcoreEvent() : nullptr;
}

} // namespace

bool PlayerMatch3Link::HasLevels() { return PlayerMatch3LinkLevels() != nullptr; }

// An order of 3,000,000,000 comes back as 2,147,483,647; a plain narrowing cast could turn it
// negative and make a far advanced player look like one before the first level.
int PlayerMatch3Link::CurrentLevelOrder()
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    // Held, not wrapped: a saved order past the signed range is still past every level.
    return levels ? Helpers::NVExtension::ClampToInt32(levels->CurrentLevelOrder()) : 0;
}

int PlayerMatch3Link::CurrentLevelId()
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    return levels ? levels->CurrentLevelId() : 0;
}

LevelType PlayerMatch3Link::LevelType()
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    // Game:: is needed on the fallback because inside this class the bare name LevelType means
    // this method and not the enum.
    return levels ? levels->LevelType() : Game::LevelType::Usual;
}

LevelLibItem* PlayerMatch3Link::CurrentLevel()
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    return levels ? levels->CurrentUsualLevel() : nullptr;
}

LevelLibItem* PlayerMatch3Link::CurrentPlayedUsualLevel()
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    return levels ? levels->CurrentPlayedUsualLevel() : nullptr;
}

LevelStatistics* PlayerMatch3Link::Statistics()
{
    LevelController* levels = PlayerMatch3LinkLevels();
    // Points into the level controller, so what the scene writes through it changes the
    // controller's own counters. It is valid no longer than that controller.
    return levels ? &levels->Statistics : nullptr;
}

bool PlayerMatch3Link::IsLastLevelFailed()
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    return levels && levels->IsLastLevelFailed();
}

unsigned PlayerMatch3Link::FailStreak()
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    return levels ? levels->FailStreak() : 0;
}

unsigned PlayerMatch3Link::UsualFailStreak()
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    return levels ? levels->UsualFailStreak() : 0;
}

void PlayerMatch3Link::FinishLevel(bool isWin, Game::LevelType levelType)
{
    if (LevelController* levels = PlayerMatch3LinkLevels())
        levels->FinishLevel(isWin, levelType);
}

void PlayerMatch3Link::OpenRateUsWindow(const char* triggerType)
{
    if (Player* player = Player::Instance(); player && player->RateUs)
        player->RateUs->OpenRateUsWindow(triggerType);
}

// Without levels a seed counts as not played, and AddPlayedRecommendedSeed then drops it, so the
// same seed is reported as unplayed again.
bool PlayerMatch3Link::TestRecommendedSeedWasPlayed(int seed)
{
    const LevelController* levels = PlayerMatch3LinkLevels();
    return levels && levels->TestRecommendedSeedWasPlayed(seed);
}

void PlayerMatch3Link::AddPlayedRecommendedSeed(int seed)
{
    if (LevelController* levels = PlayerMatch3LinkLevels())
        levels->AddPlayedRecommendedSeed(seed);
}

void PlayerMatch3Link::SetPlayedLevelSeed(int seed)
{
    if (LevelController* levels = PlayerMatch3LinkLevels())
        levels->SetPlayedLevelSeed(seed);
}

void PlayerMatch3Link::SetLastUsualEaseName(const std::string& name)
{
    if (LevelController* levels = PlayerMatch3LinkLevels())
        levels->SetLastUsualEaseName(name);
}

bool PlayerMatch3Link::CanStartLevel()
{
    const Player* player = Player::Instance();
    return player && player->CanStartLevel();
}

bool PlayerMatch3Link::CanStartShowroomLevel()
{
    const Player* player = Player::Instance();
    return player && player->CanStartShowroomLevel();
}

void PlayerMatch3Link::UnreserveUsualLife(bool isWin)
{
    if (Player* player = Player::Instance(); player && player->Lives)
        player->Lives->UnreserveLife(isWin);
}

bool PlayerMatch3Link::IsBattlePassActive(bool shortPass)
{
    const BattlePass* pass = PlayerMatch3LinkPass(shortPass);
    return pass && pass->IsActive();
}

// Pays any pass that exists and does not ask whether it is active; that question is
// IsBattlePassActive's.
void PlayerMatch3Link::PayBattlePassWin(bool shortPass, std::optional<int> multiplier)
{
    BattlePass* pass = PlayerMatch3LinkPass(shortPass);
    if (!pass)
        return;
    // The test is for presence, not value: a multiplier of 0 or 1 still goes to
    // OnLevelWinUseMultiplier, and an empty optional alone takes OnLevelWin.
    if (multiplier)
        pass->OnLevelWinUseMultiplier(*multiplier);
    else
        pass->OnLevelWin();
}

void PlayerMatch3Link::AbortLevel()
{
    if (Player* player = Player::Instance())
        player->AbortLevel();
}

// Both flags are replaced together, so a victory flag from one round is not left beside the manual
// flag of another.
void PlayerMatch3Link::SetRoundFinishReason(bool isVictory, bool isManual)
{
    if (Player* player = Player::Instance())
        player->RoundFinishReason = Player::RoundFinish{isVictory, isManual};
}

bool PlayerMatch3Link::HasShowroomEvent()
{
    return PlayerMatch3LinkShowroom() != nullptr;
}

bool PlayerMatch3Link::IsShowroomEventActive()
{
    const ShowroomEventController* showroom = PlayerMatch3LinkShowroom();
    return showroom && showroom->IsActive();
}

void PlayerMatch3Link::UnreserveShowroomLife(bool isWin)
{
    if (ShowroomEventController* showroom = PlayerMatch3LinkShowroom())
        showroom->UnreserveLife(isWin);
}

bool PlayerMatch3Link::HasHardcoreEvent()
{
    return PlayerMatch3LinkHardcore() != nullptr;
}

bool PlayerMatch3Link::IsHardcoreEventReadyToShow()
{
    const HardcoreEventController* hardcore = PlayerMatch3LinkHardcore();
    return hardcore && hardcore->IsReadyToShow();
}

// False covers both an event with no lives left and no event at all; HasHardcoreEvent tells them
// apart.
bool PlayerMatch3Link::HardcoreEventEnoughLives()
{
    const HardcoreEventController* hardcore = PlayerMatch3LinkHardcore();
    return hardcore && hardcore->LivesCount > 0;
}

bool PlayerMatch3Link::IsHardcoreEventTimeExpired()
{
    const HardcoreEventController* hardcore = PlayerMatch3LinkHardcore();
    return hardcore && hardcore->IsTimeExpired;
}

void PlayerMatch3Link::UnreserveHardcoreLife(bool isWin)
{
    if (HardcoreEventController* hardcore = PlayerMatch3LinkHardcore())
        hardcore->UnReserveLife(isWin);
}

bool PlayerMatch3Link::HasBoosts() { return PlayerMatch3LinkBoosts() != nullptr; }

int PlayerMatch3Link::GetBoostCount(int boostId)
{
    const BoostsController* boosts = PlayerMatch3LinkBoosts();
    return boosts ? boosts->GetBoostCount(boostId) : 0;
}

bool PlayerMatch3Link::IsBoostHasUsedOnce(int boostId)
{
    const BoostsController* boosts = PlayerMatch3LinkBoosts();
    return boosts && boosts->IsBoostHasUsedOnce(boostId);
}

void PlayerMatch3Link::AddBoostUsed(int boostId)
{
    if (Player* player = Player::Instance(); player && player->Boosts)
        player->Boosts->AddBoostUsed(boostId);
}

// The change is made first and saved second, so the save holds the new count. Without a boosts
// controller nothing changes and nothing is saved.
void PlayerMatch3Link::ChangeBoostData(int boostId, int delta, bool sendAction)
{
    Player* player = Player::Instance();
    if (!player || !player->Boosts)
        return;
    player->Boosts->ChangeBoostData(boostId, delta, sendAction);
    player->SaveData();
}

// With no player an empty list still passes, the same answer PlayerTargeting::CheckTargeting gives
// for one, while a list with any record fails.
bool PlayerMatch3Link::CheckTargeting(const std::vector<Server::ResponseTargeting>& targeting)
{
    Player* player = Player::Instance();
    return player ? player->CheckTargeting(targeting) : targeting.empty();
}

bool PlayerMatch3Link::IsDoggyBankReadyToShow()
{
    const Player* player = Player::Instance();
    const BaseSpecialOfferController* offer
        = player && player->SpecialOffers ? player->SpecialOffers->GetOffer(BankType::DoggyBank) : nullptr;
    return offer && offer->IsReadyToShow(-1);
}

} // namespace Norvellan::Game
