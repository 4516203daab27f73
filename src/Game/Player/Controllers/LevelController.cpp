#include "Game/Player/Controllers/LevelController.h"

#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Tutorial/TutorialController.h"

#include <algorithm>

namespace Norvellan::Game {

LevelLibItem* LevelController::CurrentLevel() const
{
    LevelLibrary* library = LevelLibrary::Instance();
    if (!library || !Slice())
        return nullptr;
    const std::vector<LevelLibItem*>& byOrder = library->LevelsByOrder();
    const std::uint32_t order = Slice()->currentLevelOrder;
    return order < byOrder.size() ? byOrder[order] : nullptr;
}

std::int32_t LevelController::CurrentLevelId() const
{
    if (const LevelLibItem* level = CurrentLevel())
        return level->id;
    LevelLibrary* library = LevelLibrary::Instance();
    if (!library)
        return 0;
    // Beyond the list: the last level there is.
    const std::vector<LevelLibItem*>& byOrder = library->LevelsByOrder();
    for (auto it = byOrder.rbegin(); it != byOrder.rend(); ++it)
        if (*it)
            return (*it)->id;
    return 0;
}

void LevelController::StartLevel(Game::LevelType levelType)
{
    if (!Slice())
        return;
    Slice()->isPlayingLevel = true;
    Slice()->levelType = levelType;
    Slice()->isPlayingEventLevel = levelType != Game::LevelType::Usual;
    DispatchInternalDataChanged();
}

void LevelController::FinishLevel(bool isWin, Game::LevelType levelType)
{
    PlayerController::LevelData* data = Slice();
    if (!data)
        return;
    _failedLastLevelInSession = !isWin;
    data->isPlayingLevel = false;
    data->isPlayingEventLevel = false;
    const bool usual = levelType == Game::LevelType::Usual;
    if (isWin) {
        data->failStreak = 0;
        ++data->winStreak;
        if (usual) {
            data->usualFailStreak = 0;
            // The step of the won level: the order before it moves on.
            if (TutorialController* tutorial = TutorialController::instance())
                tutorial->TryShowLevelWinStep(static_cast<int>(data->currentLevelOrder));
            ++data->currentLevelOrder;
        }
    } else {
        data->winStreak = 0;
        ++data->failStreak;
        if (usual) {
            ++data->usualFailStreak;
            if (TutorialController* tutorial = TutorialController::instance())
                tutorial->TryShowLevelLoseStep(static_cast<int>(data->currentLevelOrder));
        }
    }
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
    if (!Slice() || TestRecommendedSeedWasPlayed(seed))
        return;
    Slice()->playedRecommendedSeeds.push_back(seed);
    DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
