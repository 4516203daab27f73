#include "ScriptBot.h"

#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/OutOfTurnsWindow.h"
#include "Game/Tutorial/TutorialController.h"

namespace Norvellan::Quillmere {

ScriptBot::ScriptBot(Game::Match3Scene& scene, int seed) : _scene(scene), _player(scene.LevelRound(), seed) {}

bool ScriptBot::PlayerMayAct(Game::Match3Scene& scene)
{
    const Game::QuillmereLevelRound& round = scene.LevelRound();
    const auto* inputMech = round.FindMech<Match3::InputMech>();
    // The input view too: a press it would not read (a tile still floating
    // into a booster, say) would be lost.
    const Game::InputMechView* inputView = Game::InputMechView::CurrentInstance();
    return round.AreAllMechIsStable() && scene.M3RoundInteractionsAllowed()
           && (!inputMech || inputMech->IsInputEnabled()) && (!inputView || inputView->PlayerMayAct());
}

bool ScriptBot::Update()
{
    Game::QuillmereLevelRound& round = _scene.LevelRound();
    if (const auto* finish = round.FindMech<Match3::FinishMech>(); finish && finish->RoundFinishReason())
        return true;
    // Out of turns the bot declines more, as "m3 bot" does: the round then
    // ends lost instead of waiting for an answer.
    const Game::GameWindowManager* windows = Game::GameWindowManager::Instance();
    if (Game::OutOfTurnsWindow* offer = windows ? windows->CurrentOutOfTurnsWindow() : nullptr;
        offer && !offer->Decided() && !offer->CloseRequested() && !round.IsReplayPlaybackMode()) {
        offer->Close();
        return false;
    }
    // A tutorial step that a tap ends gets its tap first (the board waits
    // for it); the board's own steps (the forced swap, a hider's tap) the
    // round's moves answer.
    if (Game::TutorialController* tutorial = Game::TutorialController::Instance(); tutorial && tutorial->AnswerTap())
        return false;
    // At rest as the round host's bot moves: nothing queued on the timeline.
    if (round.TimeLine().HasTasks() || !PlayerMayAct(_scene))
        return false;
    // Every goal done: the round ends by itself.
    if (const auto* goals = round.FindMech<Match3::GoalMech>();
        goals && !goals->RoundGoals().empty() && goals->TestAllRoundGoalsCompleted())
        return false;
    _player.Act();
    return false;
}

} // namespace Norvellan::Quillmere
