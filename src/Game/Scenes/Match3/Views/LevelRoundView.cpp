/*
 * Builds and runs the visible side of one level round: a view for each mech that has one, the
 * board, the booster views, and the hint and boost suggestions for a resting board. Load switches
 * on the scene's timeline, juggler and tweens, brings the views up in stages and then subscribes
 * to the round, whose events start and stop the suggestions. Clear takes it all down, views first
 * and scene services last, because views still use those services while they let go. Other views
 * come here to look up board cells and mech views.
 */
#include "Game/Scenes/Match3/Views/LevelRoundView.h"

#include "CommonCore/Audio/AudioController.h"
#include "Core/CompositeFormat.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3TypeName.h"
#include "Game/Scenes/Match3/IMatch3Shell.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechViewFactory.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/StandInMechViews.h"
#include "Game/Tutorial/TutorialController.h"

#include <stdexcept>
#include <typeinfo>

namespace Norvellan::Game {

namespace {
Engine::Transform* TileLayer()
{
    const Match3Scene* scene = Match3Scene::Instance();
    return scene ? scene->References().boardLayers.fig1 : nullptr;
}
// The class name without its namespaces.
std::string ShortTypeName(const std::type_info& type)
{
    const std::string full = Match3Core::DemangleTypeName(type);
    const auto colons = full.rfind("::");
    // Without the check, npos + 2 would wrap round to 1 and cut the first letter off a name that
    // has no namespace.
    return colons == std::string::npos ? full : full.substr(colons + 2);
}
} // namespace

// The board view reads _parts and not the parameter, whose contents have been moved away, so
// _parts must be declared before _boardView in the class. Functions the caller left empty get
// defaults here, which is why Load can call stopMusic without a check.
LevelRoundView::LevelRoundView(Parts parts)
    : _parts(std::move(parts)), _boardView(std::make_unique<BoardView>(TileLayer(), _parts.tilesView)),
      _startAndFailBoostsView(std::make_unique<StartAndFailBoostsView>())
{
    if (!_parts.stopMusic)
        _parts.stopMusic = [] { Core::AudioController::StopMusic(false); };
    if (!_parts.isTutorialPlaying)
        _parts.isTutorialPlaying = [] {
            // Looked up at each call, so a tutorial controller that appears after construction is
            // still seen.
            const TutorialController* tutorial = TutorialController::Instance();
            return tutorial && tutorial->IsTutorialPlaying();
        };
}

// The order carries the logic. The services are activated first, since HintView registers only
// with an active juggler. All mech views are created before the first one loads, and all are
// loaded before the first PostLoad, so a view can find the others. The resting board views follow,
// because HintView looks up the match view while it loads.
void LevelRoundView::Load()
{
    Match3Scene& scene = *Match3Scene::Instance();
    scene.TimeLineScheduler().Activate();
    scene.Juggler().Activate();
    scene.TweenManager().Activate();
    scene.SceneState().Reset();
    _levelRound = &scene.LevelRound();

    for (const auto& mech : _levelRound->Mechs())
        if (std::unique_ptr<MechView> view = MechViewFactory::CreateMechView(*mech))
            _mechViews.push_back(std::move(view));
    for (const auto& view : _mechViews)
        if (auto* affect = dynamic_cast<ITileMobilityAffectMechView*>(view.get()))
            _tileMobilityAffectMechViews.push_back(affect);

    if (auto* boardMech = _levelRound->FindMech<Match3::BoardMech>())
        _boardView->Load(*boardMech);
    _startAndFailBoostsView->Load(_levelRound->FindMech<Match3::StartBonusMech>(),
                                  _levelRound->FindMech<Match3::ProgressionMech>());

    for (const auto& view : _mechViews)
        view->Load();
    // The input view post-loads last: it starts taking gestures only once
    // every other view is ready.
    MechView* inputView = GetMechView<InputMechView>();
    for (const auto& view : _mechViews)
        if (view.get() != inputView)
            view->PostLoad();
    if (inputView)
        inputView->PostLoad();

    if (_parts.hintView)
        _parts.hintView->Load(*_levelRound);
    if (_parts.recommendBoostView)
        _parts.recommendBoostView->Load(*_levelRound);
    // The subscription comes after this, so a board that has settled already would not be
    // reported; its stability is asked for directly.
    if (_levelRound->AreAllMechIsStable())
        ActivateRestingBoardViews();
    _roundSubscription = _levelRound->listeners.Subscribe(*this);

    _parts.stopMusic();
    scene.PlayLevelClip(INTRO_CLIP, 0.8f, false, Core::AudioController::EType::Sound);
    // The clip's name is made here, at load, not when the cue comes mid-level.
    // On the application's music source, which the level's end, the music
    // switch and the map's music stop or replace (the level's own pool is
    // for its sounds).
    // A round over by then has the win's or the loss's music instead.
    scene.TimeLineScheduler().AddAction(2.0, [music = std::string(MUSIC_CLIP)] {
        const Match3Scene* current = Match3Scene::Instance();
        IMatch3Shell* shell = IMatch3Shell::Instance();
        if (current && current->M3RoundPlayingInProgress() && shell)
            shell->PlayAppClip(music, 0.7f, true, Core::AudioController::EType::Music);
    });

    _turnMech = _levelRound->FindMech<Match3::TurnMech>();
    _goalMech = _levelRound->FindMech<Match3::GoalMech>();
    // The number of available turns is sampled once per level: here if the board is already
    // stable, otherwise at the first stabilisation.
    _needGetTurnActionCountOnStabilization = true;
    if (_levelRound->AreAllMechIsStable() && _turnMech) {
        _needGetTurnActionCountOnStabilization = false;
        _levelRound->AddToAverageTurnActionCount(static_cast<float>(_turnMech->GetAvailableTurnInputActionCount()));
    }
}

// The hint view goes first, while the tile views it lists are still there and the juggler is still
// active enough to remove it. The pools are swept only after every view has let go of its objects,
// and the timeline, juggler and tweens stop last.
void LevelRoundView::Clear(bool clearAllPools)
{
    if (_parts.hintView)
        _parts.hintView->Clear();
    if (_parts.recommendBoostView)
        _parts.recommendBoostView->Clear();
    // All views are disposed before any is destroyed, so one that looks up another while disposing
    // still finds an object.
    for (const auto& view : _mechViews)
        view->Dispose();
    _mechViews.clear();
    _tileMobilityAffectMechViews.clear();
    _boardView->Clear();
    _startAndFailBoostsView->Clear();
    // From here on the round's events no longer reach this view, which has no mech views left.
    _roundSubscription.Reset();
    _turnMech = nullptr;
    _goalMech = nullptr;
    if (M3SceneState* state = M3SceneState::Instance())
        state->Reset();
    if (clearAllPools)
        Pools::M3Pool::DisposeAllInstancesOfAllPools();
    else
        Pools::M3Pool::ReleaseAllInstancesOfAllPools();
    Match3Scene& scene = *Match3Scene::Instance();
    scene.SceneState().Reset();
    scene.TimeLineScheduler().ClearAndDeactivate();
    scene.Juggler().ClearAndDeactivate();
    scene.TweenManager().ClearAndDeactivate();
}

// Suggestions resume only while there are both turns and goals left; with the last turn spent, a
// settled board stays quiet even if a goal is open. A round without a turn mech or a goal mech
// does not get them from here either.
void LevelRoundView::OnAllMechStabilized()
{
    TurnLevelLogHelper::OnStabilityDetected();
    const bool turnsLeft = _turnMech && !_turnMech->TurnsCountBalance.IsComplete();
    const bool goalsLeft = _goalMech && !_goalMech->TestAllRoundGoalsCompleted();
    if (turnsLeft && goalsLeft)
        ActivateRestingBoardViews();
    if (_needGetTurnActionCountOnStabilization && _turnMech) {
        // Cleared before the count is judged, so a first stabilisation during a tutorial, or with
        // no turn available, gives up the sample instead of putting it off to a later one.
        _needGetTurnActionCountOnStabilization = false;
        const int count = _turnMech->GetAvailableTurnInputActionCount();
        const bool tutorialPlaying = _parts.isTutorialPlaying && _parts.isTutorialPlaying();
        if (count >= 1 && !tutorialPlaying)
            _levelRound->AddToAverageTurnActionCount(static_cast<float>(count));
    }
}

// Stops the countdowns as soon as something moves and takes down a hint on show; the next
// stabilisation starts them again.
void LevelRoundView::OnMechDestabilised()
{
    DeactivateRestingBoardViews();
}

void LevelRoundView::OnLevelRoundExit()
{
    TurnLevelLogHelper::OnQuitDetected();
    AbortProgressionProcesses();
}

void LevelRoundView::OnForcedWinForDebug()
{
    AbortProgressionProcesses();
}

// Shared by leaving the level and by a forced win. Without a current progression view there is
// nothing to abort.
void LevelRoundView::AbortProgressionProcesses()
{
    if (ProgressionMechView* progression = ProgressionMechView::CurrentInstance())
        progression->AbortCurrentProcesses();
}

void LevelRoundView::ActivateRestingBoardViews()
{
    if (_parts.hintView)
        _parts.hintView->Activate();
    if (_parts.recommendBoostView)
        _parts.recommendBoostView->Activate();
}

void LevelRoundView::DeactivateRestingBoardViews()
{
    if (_parts.hintView)
        _parts.hintView->Deactivate();
    if (_parts.recommendBoostView)
        _parts.recommendBoostView->Deactivate();
}

// Compares mech ids and returns null if no view matches. A view without a mech is skipped.
MechView* LevelRoundView::FindMechView(int mechId) const
{
    for (const auto& view : _mechViews)
        if (view->BaseMech() && view->BaseMech()->Id() == mechId)
            return view.get();
    return nullptr;
}

// Unlike FindMechView this does not return null: an unknown id and a view lacking the interface
// each throw, with different messages.
IGoalAffectMechView* LevelRoundView::GetGoalAffectMechView(int mechId) const
{
    MechView* view = FindMechView(mechId);
    if (!view)
        throw std::logic_error("mech view not found!");
    auto* goalView = dynamic_cast<IGoalAffectMechView*>(view);
    if (!goalView)
        throw std::logic_error(
            Engine::CompositeFormat("{0} does not implements IGoalAffectMechView!", {ShortTypeName(typeid(*view))}));
    return goalView;
}

// Gives null until the board view has a board mech, so callers such as StandInInputView::CellAt
// can treat a board not yet loaded and a position without a cell alike.
const Match3::BoardCell* LevelRoundView::GetBoardCell(Match3Core::GridCell pos) const
{
    const Match3::BoardMech* board = _boardView->BoardMech();
    return board ? board->GetCell(pos, true) : nullptr;
}

bool LevelRoundView::IsPosUnhidden(Match3Core::GridCell pos) const
{
    return _levelRound && _levelRound->View().IsCellUnhidden(pos);
}

// Each of these views has a veto: the first refusal settles it, and with no such views in the
// level every cell allows movement.
bool LevelRoundView::TestTileMobilityAllowedAtCell(const Match3::BoardCell& targetCell) const
{
    for (const ITileMobilityAffectMechView* view : _tileMobilityAffectMechViews)
        if (!view->AllowsTileMobilityAtCell(targetCell))
            return false;
    return true;
}

} // namespace Norvellan::Game
