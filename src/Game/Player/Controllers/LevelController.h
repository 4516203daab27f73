#pragma once

#include "Core/Event.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Scenes/Match3/LevelStatistics.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Norvellan::Game {

// The level progress: "levels" of the save. The hub every finished round's
// result passes through: the order, the streaks, the level analytics, the
// event levels. It also holds the collection counts of the round in play,
// which the match-3 views feed.
class LevelController : public SliceSubcontroller<PlayerController::LevelData, &PlayerData::levels> {
public:
    // The views' counters; its loggingTilesIsAllowed and magicTimeSkipped
    // are this controller's LoggingTilesIsAllowed and MagicTimeSkipped.
    using LevelStatistics = Game::LevelStatistics;

    // A fresh statistics record, no magic time skipped; the last played
    // level is taken again from the level library by its id.
    void Init() override;
    // Drops every OnCurrentLevelChanged handler, then clears.
    void Dispose() override;

    // Raised when the order advances.
    Engine::Event<>& OnCurrentLevelChanged() { return _onCurrentLevelChanged; }

    // A level was started and not finished (also from an earlier run).
    bool IsPlayingLevel() const { return Slice() && Slice()->isPlayingLevel; }
    // Data-fix hook of older saves; no fix is needed yet.
    void TryFixData() {}
    // 0 before the save is bound.
    std::uint32_t CurrentLevelOrder() const { return Slice() ? Slice()->currentLevelOrder : 0; }
    // The id of the level library's level at the current order; the last
    // level of the library when the order lies beyond it; 0 without a library.
    std::int32_t CurrentLevelId() const;
    // The level library's item at the current order; null past the end.
    LevelLibItem* CurrentUsualLevel() const;
    // The usual level whose result was recorded last; null until then.
    LevelLibItem* CurrentPlayedUsualLevel() const { return _currentPlayedUsualLevel; }
    void SetCurrentPlayedUsualLevel(LevelLibItem* level)
    {
        _currentPlayedUsualLevel = level;
        _currentPlayedUsualLevelId = level ? std::optional<std::int32_t>(level->id) : std::nullopt;
    }
    void ClearCurrentPlayerUsualLevel() { SetCurrentPlayedUsualLevel(nullptr); }
    // The type of the level being (or last) played.
    Game::LevelType LevelType() const { return Slice() ? Slice()->levelType : Game::LevelType::Usual; }
    bool IsPlayingEventLevel() const { return LevelType() == Game::LevelType::AutoEvent; }
    // The last usual or showroom level played was lost (the fail streak runs).
    bool IsLastLevelFailed() const { return Slice() && Slice()->failStreak != 0; }
    std::uint32_t FailStreak() const { return Slice() ? Slice()->failStreak : 0; }
    std::uint32_t UsualFailStreak() const { return Slice() ? Slice()->usualFailStreak : 0; }
    std::uint32_t WinStreak() const { return Slice() ? Slice()->winStreak : 0; }
    std::int32_t LastPlayedSeed() const { return Slice() ? Slice()->lastPlayedSeed : 0; }
    // The level of the event scene being played. Only the showroom and
    // hardcore event scenes play event levels, and there is no scene
    // controller to name one yet, so no scene is an event scene.
    std::uint32_t GetEventLevelId() const { return 0; }

    // None until a level is planned.
    const PlayerController::LevelData::PlannedLevelInfo* PlannedLevel() const;
    // Kept with the save's next write: it marks nothing dirty itself.
    void SetPlannedLevel(const LevelLibItem& level);

    // A level of that type is being played from now until its finish.
    void SetPlayingLevel(Game::LevelType levelType);
    // Records a round's result: the order and the streaks of usual and
    // showroom levels, the event's level order of hardcore and showroom
    // levels, the level analytics event.
    void FinishLevel(bool isWin, Game::LevelType levelType);

    void SetPlayedLevelSeed(std::int32_t seed);
    void SetLastUsualEaseName(const std::string& name);
    bool TestRecommendedSeedWasPlayed(std::int32_t seed) const;
    // Kept even when it was played before.
    void AddPlayedRecommendedSeed(std::int32_t seed);

    // The round in play's counters; replaced after each logged result.
    LevelStatistics Statistics;
    bool LoggingTilesIsAllowed() const { return Statistics.loggingTilesIsAllowed; }
    void SetLoggingTilesIsAllowed(bool allowed) { Statistics.loggingTilesIsAllowed = allowed; }
    unsigned MagicTimeSkipped() const { return Statistics.magicTimeSkipped; }
    void SetMagicTimeSkipped(unsigned skipped) { Statistics.magicTimeSkipped = skipped; }

private:
    void LogCompleteLevel();
    void LogFailedLevel();
    // A fresh record and no magic time skipped; the logging switch stays.
    void ResetStatistics();
    void UpdateTournamentsAfterWin();
    void FinishUsualLevel(bool isWin);
    void UpdateQuestBattlePass();
    void RaiseCurrentLevelChanged();

    Engine::Event<> _onCurrentLevelChanged;
    LevelLibItem* _currentPlayedUsualLevel = nullptr;
    // The record's id: a restart keeping the player loads the library again
    // and frees the record.
    std::optional<std::int32_t> _currentPlayedUsualLevelId;
};

} // namespace Norvellan::Game
