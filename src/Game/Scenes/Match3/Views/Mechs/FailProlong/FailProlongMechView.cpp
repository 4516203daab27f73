/*
 * Asks the player whether to go on after running out of turns, and sends the answer to the round
 * as an input action. The model's request opens the window, whose callback translates the chosen
 * boost ids, and the model's done event closes it. The stored window pointer also tells whether an
 * answer is still awaited.
 */
#include "Game/Scenes/Match3/Views/Mechs/FailProlong/FailProlongMechView.h"

#include "CommonCore/Debugging/Debug.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsView.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/OutOfTurnsWindow.h"

#include <memory>

namespace Norvellan::Game {

void FailProlongMechView::PerformLoad()
{
    _outOfTurnsWindow = nullptr;
    _subscription = _mech->listeners.Subscribe(*this);
}

void FailProlongMechView::PerformClear()
{
    // Closing also clears the window pointer, which makes a callback arriving after this point
    // return early.
    CloseWindow();
    _subscription.Reset();
}

void FailProlongMechView::CloseWindow()
{
    // The pointer is emptied before the close call, so an answer given during closing is already
    // seen as late.
    if (OutOfTurnsWindow* window = std::exchange(_outOfTurnsWindow, nullptr))
        window->CloseAsSoonAsPossible();
}

std::optional<Match3::StartAndFailBoostsType> FailProlongMechView::BoostTypeOfId(int boostId)
{
    using Match3::StartAndFailBoostsType;
    // Ids 4 to 6 have no boost here and give nullopt like any other unknown id; the caller skips
    // those.
    switch (boostId) {
    case 1: return StartAndFailBoostsType::ColorBomb;
    case 2: return StartAndFailBoostsType::DoubleJet;
    case 3: return StartAndFailBoostsType::BombAndRocket;
    case 7: return StartAndFailBoostsType::Moves;
    default: return std::nullopt;
    }
}

void FailProlongMechView::OnProlongDecisionRequested()
{
    TurnLevelLogHelper::OnFailProlongDetected();
    BoostActionMechView::ClearLiveChoice();
    // A window left from an earlier request is closed first, because its pointer is about to be
    // overwritten.
    CloseWindow();
    if (GameWindowManager* windows = GameWindowManager::Instance())
        _outOfTurnsWindow = windows->OpenOutOfTurnsWindow(
            _mech->FailCount(), [this](std::optional<std::vector<int>> ids) { OnOutTurnsWindowDecisionDone(std::move(ids)); },
            true, nullptr);
}

void FailProlongMechView::OnOutTurnsWindowDecisionDone(std::optional<std::vector<int>> boostIds)
{
    // A late answer (the decision taken, the view cleared) sends nothing.
    if (!_outOfTurnsWindow || !_mech)
        return;
    Match3Scene* scene = Match3Scene::Instance();
    // A replay brings its own answer.
    if (!scene || scene->LevelRound().IsReplayPlaybackMode())
        return;
    std::vector<Match3::StartAndFailBoostsType> types;
    // No value and an empty list both yield no boosts. Ids {1, 9, 7} yield ColorBomb and Moves,
    // with a warning for 9.
    for (const int id : boostIds.value_or(std::vector<int>{})) {
        if (const auto type = BoostTypeOfId(id))
            types.push_back(*type);
        else
            Core::Debug::LogWarning("FailProlongMechView: unknown boost id " + std::to_string(id));
    }
    // has_value() keeps the two empty cases apart: no list sends false, an empty list sends true
    // without boosts. The window is not closed here; that follows in OnProlongDecisionDone.
    scene->LevelRound().TryTriggerInputAction(
        std::make_shared<Match3::AnswerProlongAction>(boostIds.has_value(), std::move(types)));
}

void FailProlongMechView::OnProlongDecisionDone()
{
    CloseWindow();
}

void FailProlongMechView::OnFailBoostSpawn(Match3::BoardCell& cell, Match3::Tile& boostTile)
{
    StartAndFailBoostsView::OnBoostSpawn(cell, boostTile);
}

} // namespace Norvellan::Game
