/*
 * Turns the result of a finished round into saved progress, analytics and news for the rest of the
 * game. FinishLevel is the entry: it branches on the level type, and usual levels go on to
 * FinishUsualLevel, which also moves the level order. The steps share Statistics, the counters of
 * the round in play: a win first feeds the tournaments and the quest pass, then logging reports
 * the counters and replaces them. Streaks change only after logging, because the events report the
 * fail streak as it stood before the result. Progress lives in the save slice, which can be null
 * until a save is bound.
 */
#include "Game/Player/Controllers/LevelController.h"

#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/LevelResultData.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Player/Controllers/BattlePass/BattlePassShortQuest.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/HardcoreEventController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Tutorial/TutorialController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Norvellan::Game {

namespace {

// A saved order or streak at the limit stays there: wrapping to 0 would send
// the player back to the first level.
void LevelControllerStepOn(std::uint32_t& count)
{
    if (count < std::numeric_limits<std::uint32_t>::max())
        ++count;
}

} // namespace

void LevelController::Init()
{
    SliceSubcontroller::Init();
    Statistics = LevelStatistics();
    // Off until a level starts.
    Statistics.loggingTilesIsAllowed = false;
    // A restart keeping the player set it up again over a new library.
    if (_currentPlayedUsualLevelId) {
        // Without a library the pointer becomes null but the id stays, so a later Init can still
        // find the level.
        LevelLibrary* library = LevelLibrary::Instance();
        _currentPlayedUsualLevel = library ? library->GetFirstItemById(*_currentPlayedUsualLevelId) : nullptr;
    }
}

void LevelController::Dispose()
{
    _onCurrentLevelChanged.Clear();
    // The id of the last played level is not reset here, which lets a following Init look the
    // level up again in a newly loaded library.
    Clear();
    SliceSubcontroller::Dispose();
}

LevelLibItem* LevelController::CurrentUsualLevel() const
{
    LevelLibrary* library = LevelLibrary::Instance();
    if (!library || !Slice())
        return nullptr;
    const std::vector<LevelLibItem*>& byOrder = library->LevelsByOrder();
    const std::uint32_t order = Slice()->currentLevelOrder;
    // The order is a zero-based index: with 3 levels, order 2 gives the last one and order 3 gives
    // null.
    return order < byOrder.size() ? byOrder[order] : nullptr;
}

std::int32_t LevelController::CurrentLevelId() const
{
    // Null does not only mean an order past the end: an unbound save or an empty slot in the list
    // also leads to the fallback below.
    if (const LevelLibItem* level = CurrentUsualLevel())
        return level->id;
    LevelLibrary* library = LevelLibrary::Instance();
    if (!library)
        return 0;
    // Beyond the list: the last level there is.
    const std::vector<LevelLibItem*>& byOrder = library->LevelsByOrder();
    // Walks from the back and skips empty slots: for a list of A, B, null the answer is B's id.
    for (auto it = byOrder.rbegin(); it != byOrder.rend(); ++it)
        if (*it)
            return (*it)->id;
    return 0;
}

const PlayerController::LevelData::PlannedLevelInfo* LevelController::PlannedLevel() const
{
    // The pointer leads into the save, not to a copy, so it must not be held across a change of
    // the plan or of the save.
    return Slice() && Slice()->plannedLevel ? &*Slice()->plannedLevel : nullptr;
}

void LevelController::SetPlannedLevel(const LevelLibItem& level)
{
    if (Slice())
        Slice()->plannedLevel = PlayerController::LevelData::PlannedLevelInfo{static_cast<std::uint32_t>(level.id),
                                                                              level.Type()};
}

void LevelController::SetPlayingLevel(Game::LevelType levelType)
{
    if (!Slice())
        return;
    Slice()->isPlayingLevel = true;
    // FinishLevel leaves this field alone, so LevelType and IsPlayingEventLevel still answer for
    // the last round after it has ended.
    Slice()->levelType = levelType;
    DispatchInternalDataChanged();
}

void LevelController::ResetStatistics()
{
    const bool logging = Statistics.loggingTilesIsAllowed;
    Statistics = LevelStatistics();
    Statistics.loggingTilesIsAllowed = logging;
}

// The events read the fail streak before this result changes it.
void LevelController::LogCompleteLevel()
{
    CompleteLevelData data(Statistics, Statistics.magicTimeSkipped, FailStreak());
    GameAnalyticsController::LogEvent(data);
    // Comes last because the event is built from these counters; the next round then starts on a
    // fresh record.
    ResetStatistics();
}

void LevelController::LogFailedLevel()
{
    FailedLevelData data(Statistics, FailStreak());
    GameAnalyticsController::LogEvent(data);
    ResetStatistics();
}

void LevelController::RaiseCurrentLevelChanged() { _onCurrentLevelChanged.Raise(); }

// The bee tournament takes the level's bees and the race one point, each
// while it is the current tournament and ready to show; both run before the
// completion is logged, which resets the statistics.
void LevelController::UpdateTournamentsAfterWin()
{
    Player* player = Player::Instance();
    TournamentsController* tournaments = player ? player->TournamentsController.get() : nullptr;
    if (!tournaments)
        return;
    if (HiverTournament* bees = tournaments->GetHiverTournament(false);
        bees && bees->IsReadyToShow() && bees->Type() == TournamentKind::Hiver)
        bees->TryUpdateUserPoints(static_cast<int>(Statistics.bee_collected));
    if (Tournament* race = tournaments->GetTournamentByType(TournamentKind::HoneyRacing, false);
        race && race->IsReadyToShow() && race->Type() == TournamentKind::HoneyRacing)
        race->TryUpdateUserPoints(1);
}

// The streak-counting events (paints, garden, jackpot) take their share of a
// result once they keep their own rules; a won level also counts on the quest
// pass and the tournaments.
void LevelController::FinishLevel(bool isWin, Game::LevelType levelType)
{
    PlayerController::LevelData* data = Slice();
    if (!data)
        return;
    data->isPlayingLevel = false;
    Player* player = Player::Instance();
    switch (levelType) {
    // Hardcore rounds touch neither the win streak nor the fail streaks; a win moves only the
    // event's own order, and a loss leaves it in place.
    case Game::LevelType::Hardcore: {
        if (isWin)
            LogCompleteLevel();
        else
            LogFailedLevel();
        HardcoreEventController* hardcore =
            player && player->EventsController ? player->EventsController->HardcoreEvent() : nullptr;
        if (hardcore)
            hardcore->UpdateLevelOrder(isWin);
        return;
    }
    case Game::LevelType::AutoEvent: {
        if (isWin) {
            UpdateTournamentsAfterWin();
            UpdateQuestBattlePass();
            LogCompleteLevel();
            LevelControllerStepOn(data->winStreak);
            data->failStreak = 0;
        } else {
            LogFailedLevel();
            data->winStreak = 0;
            // Stepped after logging: with a fail streak of 2 the event reports 2 and the save then
            // holds 3. usualFailStreak stays as it is, since it counts losses of usual levels
            // alone.
            LevelControllerStepOn(data->failStreak);
        }
        if (ShowroomEventController* showroom = player ? player->ShowroomEvent() : nullptr)
            showroom->UpdateLevelOrder(isWin);
        DispatchInternalDataChanged();
        return;
    }
    case Game::LevelType::Usual:
        break;
    }
    // Reached for Usual, and also for a value that no case names.
    FinishUsualLevel(isWin);
}

// Before the completion is logged, which resets the statistics.
void LevelController::UpdateQuestBattlePass()
{
    const Player* player = Player::Instance();
    // The cast of a null pointer gives null, so the one test of quest covers a missing player, a
    // missing pass and a pass of another kind.
    if (auto* quest = dynamic_cast<BattlePassShortQuest*>(player ? player->ShortQuestBattlePass() : nullptr);
        quest && quest->IsReadyToShow())
        quest->UpdateProgress();
}

void LevelController::FinishUsualLevel(bool isWin)
{
    // Not tested for null here: FinishLevel has already returned when no save is bound.
    PlayerController::LevelData* data = Slice();
    // Must be taken before the order moves. Afterwards CurrentUsualLevel would give the next
    // level, and the one-try test below would judge the wrong one.
    SetCurrentPlayedUsualLevel(CurrentUsualLevel());
    TutorialController* tutorial = TutorialController::instance();
    if (isWin) {
        UpdateTournamentsAfterWin();
        UpdateQuestBattlePass();
        LogCompleteLevel();
        // The step of the won level: the order before it moves on.
        if (tutorial)
            tutorial->TryShowLevelWinStep(static_cast<int>(data->currentLevelOrder));
        LevelControllerStepOn(data->currentLevelOrder);
        data->playedRecommendedSeeds.clear();
        data->failStreak = 0;
        data->usualFailStreak = 0;
        LevelControllerStepOn(data->winStreak);
        // Raised once the order and the streaks are set, so handlers read the new values.
        RaiseCurrentLevelChanged();
        // Receives the order already moved on: a win at order 7 hands over 8.
        if (Player* player = Player::Instance())
            player->SetLevelOrderMetadata(data->currentLevelOrder);
    } else {
        LogFailedLevel();
        // When the order lies past the end of the library there is no level to ask, and the loss
        // is handled as an ordinary one.
        if (_currentPlayedUsualLevel && _currentPlayedUsualLevel->Difficulty() == LevelDifficulty::OneTry) {
            // A lost one-try level is passed all the same.
            data->failStreak = 0;
            data->usualFailStreak = 0;
            LevelControllerStepOn(data->currentLevelOrder);
            // Passing this way is still no win: at order 7 with a win streak of 3, the loss leaves
            // order 8 and a win streak of 0.
            data->winStreak = 0;
            RaiseCurrentLevelChanged();
        } else {
            LevelControllerStepOn(data->failStreak);
            const Match3Scene* scene = Match3Scene::Instance();
            // failStreak counts each ordinary loss, usualFailStreak leaves out those where the
            // scene reports a boost used in the last round. Two losses, the second with a boost,
            // give 2 and 1. Without a scene the loss counts in both.
            if (!scene || !scene->inGameBoostUsedInLastRound)
                LevelControllerStepOn(data->usualFailStreak);
            data->winStreak = 0;
            // The order has not moved on this path, so the step belongs to the level just lost.
            if (tutorial)
                tutorial->TryShowLevelLoseStep(static_cast<int>(data->currentLevelOrder));
        }
    }
    data->isPlayingLevel = false;
    // A saved flag of its own; IsPlayingEventLevel() reads levelType instead.
    data->isPlayingEventLevel = false;
    // Dispatched after the last field is written, so listeners find the whole result in place.
    DispatchInternalDataChanged();
}

void LevelController::SetPlayedLevelSeed(std::int32_t seed)
{
    if (!Slice())
        return;
    Slice()->lastPlayedSeed = seed;
    DispatchInternalDataChanged();
}

void LevelController::SetLastUsualEaseName(const std::string& name)
{
    if (!Slice())
        return;
    Slice()->lastUsualEaseName = name;
    DispatchInternalDataChanged();
}

bool LevelController::TestRecommendedSeedWasPlayed(std::int32_t seed) const
{
    if (!Slice())
        return false;
    const std::vector<std::int32_t>& seeds = Slice()->playedRecommendedSeeds;
    return std::find(seeds.begin(), seeds.end(), seed) != seeds.end();
}

void LevelController::AddPlayedRecommendedSeed(std::int32_t seed)
{
    if (!Slice())
        return;
    // A repeated seed adds another entry, which does no harm to TestRecommendedSeedWasPlayed, as
    // its search stops at the first match. Winning a usual level empties the list.
    Slice()->playedRecommendedSeeds.push_back(seed);
    DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
