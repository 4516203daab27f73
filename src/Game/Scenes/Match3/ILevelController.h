#pragma once

#include "Game/Scenes/Match3/LevelStatistics.h"

#include <string>

namespace Norvellan::Game {

// The player's level progress and level save data, as the match-3 scene
// uses them; the progress controllers provide the live one.
class ILevelController {
public:
    virtual ~ILevelController() = default;

    virtual int CurrentLevelOrder() const = 0;
    // Consecutive failures of usual levels.
    virtual unsigned UsualFailStreak() const = 0;
    virtual bool TestRecommendedSeedWasPlayed(int seed) const = 0;
    virtual void AddPlayedRecommendedSeed(int seed) = 0;
    virtual void SetPlayedLevelSeed(int seed) = 0;
    virtual void SetLastUsualEaseName(const std::string& name) = 0;
    // The current level's counts.
    virtual LevelStatistics& Statistics() = 0;
};

} // namespace Norvellan::Game
