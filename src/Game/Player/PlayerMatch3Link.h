#pragma once

#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/LevelStatistics.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

namespace Server {
struct ResponseTargeting;
}

// The live Player's level progress, lives and boosts in plain values, for
// the match-3 scene's view of the player: the scene's interfaces name some
// types as the player's save does, so the two never meet in one unit. Every
// call reads Player::Instance(); without a player (or the controller) it
// answers as a player with nothing.
class PlayerMatch3Link {
public:
    PlayerMatch3Link() = delete;

    static bool HasLevels();
    static int CurrentLevelOrder();
    static int CurrentLevelId();
    static Game::LevelType LevelType();
    static LevelLibItem* CurrentLevel();
    // The usual level whose result was recorded last; null until then.
    static LevelLibItem* CurrentPlayedUsualLevel();
    // The level controller's counters of the round in play; null without it.
    static LevelStatistics* Statistics();
    static bool IsLastLevelFailed();
    static unsigned FailStreak();
    static unsigned UsualFailStreak();
    static void FinishLevel(bool isWin, Game::LevelType levelType);
    static void OpenRateUsWindow(const char* triggerType);
    static bool TestRecommendedSeedWasPlayed(int seed);
    static void AddPlayedRecommendedSeed(int seed);
    static void SetPlayedLevelSeed(int seed);
    static void SetLastUsualEaseName(const std::string& name);

    static bool CanStartLevel();
    static bool CanStartShowroomLevel();
    // The player's level operations. The usual lives' reserved life goes
    // back alone: the win sequence pays the passes itself.
    static void UnreserveUsualLife(bool isWin);
    // The regular (shortPass false) or short pass runs.
    static bool IsBattlePassActive(bool shortPass);
    // A won level's tickets on that pass, times the multiplier when one is given.
    static void PayBattlePassWin(bool shortPass, std::optional<int> multiplier);
    static void AbortLevel();
    static void SetRoundFinishReason(bool isVictory, bool isManual);
    // The showroom and hardcore events, whose own lives a start of their
    // levels reserves; without the event, false and nothing.
    static bool HasShowroomEvent();
    static bool IsShowroomEventActive();
    static void UnreserveShowroomLife(bool isWin);
    static bool HasHardcoreEvent();
    static bool IsHardcoreEventReadyToShow();
    static bool HardcoreEventEnoughLives();
    static bool IsHardcoreEventTimeExpired();
    static void UnreserveHardcoreLife(bool isWin);

    static bool HasBoosts();
    static int GetBoostCount(int boostId);
    static bool IsBoostHasUsedOnce(int boostId);
    // The player's boosts controller's, when there is one.
    static void AddBoostUsed(int boostId);
    static void ChangeBoostData(int boostId, int delta, bool sendAction);
    static bool CheckTargeting(const std::vector<Server::ResponseTargeting>& targeting);
    // The doggy bank offer is active with its content loaded.
    static bool IsDoggyBankReadyToShow();
};

} // namespace Norvellan::Game
