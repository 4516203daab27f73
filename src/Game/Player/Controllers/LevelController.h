#pragma once

#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

// The level progress: "levels" of the save. A level's start marks its type
// as playing; its finish advances the order after a won usual level and
// counts the fail streaks after a loss. Every change marks the save dirty.
class LevelController : public SliceSubcontroller<PlayerController::LevelData, &PlayerData::levels> {
public:
    // A level was being played when the game closed.
    bool IsPlayingLevel() const { return Slice() && Slice()->isPlayingLevel; }
    // Data-fix hook of older saves; no fix is needed yet.
    void TryFixData() {}
    // 0 before the save is bound.
    std::uint32_t CurrentLevelOrder() const { return Slice() ? Slice()->currentLevelOrder : 0; }
    // The id of the level library's level at the current order; the last
    // level of the library when the order lies beyond it; 0 without a library.
    std::int32_t CurrentLevelId() const;
    // The level library's item at the current order; null when there is none.
    LevelLibItem* CurrentLevel() const;
    // The type of the level being (or last) played.
    Game::LevelType LevelType() const { return Slice() ? Slice()->levelType : Game::LevelType::Usual; }
    // The last level played was lost (the fail streak runs).
    bool IsLastLevelFailed() const { return Slice() && Slice()->failStreak != 0; }
    // The last level finished in this run of the game was lost (not saved).
    bool FailedLastLevelInSession() const { return _failedLastLevelInSession; }
    std::uint32_t FailStreak() const { return Slice() ? Slice()->failStreak : 0; }
    std::uint32_t UsualFailStreak() const { return Slice() ? Slice()->usualFailStreak : 0; }
    // The level of the event scene being played. Only the showroom and
    // hardcore event scenes play event levels, and there is no scene
    // controller to name one yet, so no scene is an event scene.
    std::uint32_t GetEventLevelId() const { return 0; }

    // The level of that type is being played from now until its finish.
    void StartLevel(Game::LevelType levelType);
    // A win resets the fail streak, counts the win streak and, for a usual
    // level, moves the order on by one; a loss resets the win streak and
    // counts the fail streaks (the usual one for usual levels only).
    void FinishLevel(bool isWin, Game::LevelType levelType);

    void SetPlayedLevelSeed(std::int32_t seed);
    void SetLastUsualEaseName(const std::string& name);
    bool TestRecommendedSeedWasPlayed(std::int32_t seed) const;
    void AddPlayedRecommendedSeed(std::int32_t seed);

private:
    bool _failedLastLevelInSession = false;
};

} // namespace Norvellan::Game
