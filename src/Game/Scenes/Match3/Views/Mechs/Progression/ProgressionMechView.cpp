/*
 * Drives the board camera and the locks on player input from a round's load to its end. Loading
 * places the camera and takes a lock; a timeline delay or a camera sequence then ends in
 * OnReadyToStart, after which the lock goes back. Page switches reported by the model run the same
 * cycle around one tween. Three flags, one per process, record who holds a lock, and they also
 * tell late callbacks whether their process still runs. The mask's allowsRecalculatePosition is
 * raised before a camera move and lowered when that move completes.
 */
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"

#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/MaskView.h"
#include "Game/Tutorial/TutorialController.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {

MaskView* SceneMask()
{
    Match3Scene* scene = Match3Scene::Instance();
    return scene ? scene->maskView() : nullptr;
}

} // namespace

ProgressionMechView::~ProgressionMechView()
{
    // A newer view may have registered itself since, so the pointer is cleared just when it still
    // names this view.
    if (_currentInstance == this)
        _currentInstance = nullptr;
}

Match3Core::GridRect ProgressionMechView::CurrentPage() const
{
    return _mech ? _mech->CurrentPageArea() : Match3Core::GridRect();
}

float ProgressionMechView::BeforeStartDelay() const
{
    const LevelRoundView* roundView = LevelRoundView::Instance();
    // Looks for water in the loaded round itself, so a missing round view or round gives the short
    // delay of 1 second instead of 2.
    const bool hasWater = roundView && roundView->LevelRound()
                          && roundView->LevelRound()->View().FindMech<Match3::WaterMech>() != nullptr;
    return hasWater ? START_DELAY_WITH_WATER : START_DELAY;
}

Engine::Vector3 ProgressionMechView::CameraPositionFor(const Match3Core::GridRect& rect, float z)
{
    // Half the size is added as a float, so the centre may fall inside a cell: a page at row 9
    // with 9 rows is centred on row 13.5.
    const Engine::Vector3 centre = BoardView::GetLocalPosition(
        Match3Core::GridPoint(static_cast<float>(rect.row) + static_cast<float>(rect.rowCount) * 0.5f,
                              static_cast<float>(rect.col) + static_cast<float>(rect.colCount) * 0.5f));
    return Engine::Vector3{centre.x, centre.y, z} + Match3SceneSizeHelper::BoardCameraOffset();
}

bool ProgressionMechView::TakeLock()
{
    // Returns true even without a scene: the flag means that the process runs, and the lock is
    // just its effect on the scene.
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->AddM3RoundInteractionsLock();
    return true;
}

bool ProgressionMechView::FinalizeProcess(bool processWasInProgress)
{
    // Going by the flag keeps takes and returns in balance. Since the result is stored back as
    // false, a second call for the same process, say an abort followed by a clear, returns no
    // second lock.
    if (processWasInProgress)
        if (Match3Scene* scene = Match3Scene::Instance())
            scene->RemoveM3RoundInteractionsLock();
    return false;
}

void ProgressionMechView::PerformLoad()
{
    _currentInstance = this;
    // Timeline tasks and page moves keep a copy of this number, so those started under an earlier
    // load find a mismatch and do nothing.
    ++_loadCount;
    _delayInProgress = _preStartInProgress = _pageSwitchInProgress = false;
    _readyToStartCount = 0;
    Match3Scene* scene = Match3Scene::Instance();
    Engine::SceneCamera* camera = scene ? scene->References().boardCamera : nullptr;
    _boardCameraTransform = camera ? &camera->GetTransform() : nullptr;
    _subscription = _mech->listeners.Subscribe(*this);
    RefreshPageRect();

    const std::vector<Match3Core::GridRect>& pages = _mech->Pages();
    const bool onePage = pages.size() <= 1;
    if (_boardCameraTransform) {
        LevelRoundView* roundView = LevelRoundView::Instance();
        // A board of pages starts on its last page, where the tour begins; a one-page board is
        // centred on its whole area. The camera's depth is passed through from where it stands.
        const Match3Core::GridRect target =
            !onePage ? pages.back() : (roundView ? roundView->Board().BoardArea() : _mech->GetBoardArea());
        _boardCameraTransform->SetPosition(CameraPositionFor(target, _boardCameraTransform->Position().z));
    }
    MaskView* mask = SceneMask();
    if (onePage) {
        if (mask) {
            mask->SetPageMaskEnabled(false);
            mask->UpdateMaskShaderFactor();
        }
        _delayInProgress = TakeLock();
        if (M3TimeLineScheduler* timeline = M3TimeLineScheduler::Instance())
            timeline->AddAction(BeforeStartDelay(), [this, load = _loadCount] { OnStartDelayDone(load); });
        return;
    }
    // The lock must be taken before PreStartCameraMove, which finishes the process within the call
    // when there are no tweens or no camera.
    _preStartInProgress = TakeLock();
    if (mask)
        mask->SetPageMaskEnabled(true);
    PreStartCameraMove();
    if (mask) {
        mask->Init();
        mask->UpdateMaskShaderFactor();
    }
}

void ProgressionMechView::PerformClear()
{
    // Each flag gives back its own lock, so a round cleared in mid-process leaves none of them
    // held.
    _delayInProgress = FinalizeProcess(_delayInProgress);
    _preStartInProgress = FinalizeProcess(_preStartInProgress);
    _pageSwitchInProgress = FinalizeProcess(_pageSwitchInProgress);
    // The round's tween manager kills the tweens themselves.
    _cameraMovingSequence.reset();
    _pageSwitchTween.reset();
    _subscription.Reset();
    if (MaskView* mask = SceneMask())
        mask->Clear();
    if (_currentInstance == this)
        _currentInstance = nullptr;
}

void ProgressionMechView::PreStartCameraMove()
{
    if (MaskView* mask = SceneMask())
        mask->allowsRecalculatePosition = true;
    M3TweenManager* tweens = M3TweenManager::Instance();
    if (!tweens || !_boardCameraTransform) {
        // Nothing to tour with: play starts at once.
        OnReadyToStart();
        _preStartInProgress = FinalizeProcess(_preStartInProgress);
        return;
    }
    // Kept to compare with _mech when a leg ends: the callbacks do nothing once the view shows
    // another mech or the opening was ended early.
    const Match3::ProgressionMech* startedBy = _mech;
    _cameraMovingSequence = tweens->GetNewSequence();
    const std::vector<Match3Core::GridRect>& pages = _mech->Pages();
    const int last = static_cast<int>(pages.size()) - 1;
    // Legs run from the last page to page 0, each starting as the one before ends. With 3 pages
    // they start at 0, 3 and 6 seconds and play starts at 9. The camera already stands on the last
    // page, so the first leg holds it there for 3 seconds. Legs other than the final one end with
    // the shift sound, which announces the next move: two sounds here.
    for (int i = last; i >= 0; --i) {
        std::function<void()> onDone;
        if (i > 0)
            onDone = [this, startedBy] {
                if (_mech == startedBy && _preStartInProgress)
                    PlayShift();
            };
        else
            onDone = [this, startedBy] {
                if (_mech != startedBy || !_preStartInProgress)
                    return;
                // Runs while the lock is still held, so a tutorial step is shown before the player
                // gets input back.
                OnReadyToStart();
                if (MaskView* mask = SceneMask())
                    mask->allowsRecalculatePosition = false;
                _preStartInProgress = FinalizeProcess(_preStartInProgress);
            };
        _cameraMovingSequence->Insert(PAGE_MOVE_DURATION * static_cast<float>(last - i),
                                      MoveCameraToCellRect(pages[static_cast<std::size_t>(i)], PAGE_MOVE_DURATION,
                                                           std::move(onDone)));
    }
}

void ProgressionMechView::OnStartDelayDone(int load)
{
    // The task is not removed from the timeline on a clear or an abort; it is turned away here by
    // the load number or by the lowered flag.
    if (load != _loadCount || !_delayInProgress)
        return;
    OnReadyToStart();
    _delayInProgress = FinalizeProcess(_delayInProgress);
}

void ProgressionMechView::OnReadyToStart()
{
    // The model's side of the start (the tutorial's and the start bonuses'
    // AllowStart) comes from the round's view answers at the round's first
    // rest, so that a round without views starts alike; here the interface
    // follows.
    ++_readyToStartCount;
    Match3Scene* scene = Match3Scene::Instance();
    TutorialController* tutorial = TutorialController::Instance();
    // Read before TryShowLevelStartStep, to tell a tutorial that was already running from one that
    // this call starts.
    const bool wasPlaying = tutorial && tutorial->IsTutorialPlaying();
    if (tutorial && !wasPlaying && !(scene && scene->DebugMode())) {
        // Level-start steps are keyed by the level's id.
        const LevelLibItem* level = scene ? scene->TargetLevelLibItem() : nullptr;
        tutorial->TryShowLevelStartStep(level ? level->id : 0);
    }
    const bool playingNow = tutorial && tutorial->IsTutorialPlaying();
    // The debug skip handler is held back in one case: a tutorial was not playing before and is
    // playing now, that is, the level-start step has just opened.
    if ((wasPlaying || !playingNow) && scene)
        scene->AddTryWinLevelForDebugSkipHandler();
}

void ProgressionMechView::OnPageSwitchingStart()
{
    // Checked before the lock is taken, so the throw leaves the lock count as it was.
    if (_pageSwitchInProgress)
        throw std::logic_error("unexpected state!");
    _pageSwitchInProgress = TakeLock();
    if (MaskView* mask = SceneMask())
        mask->allowsRecalculatePosition = true;
    PlayShift();
    const int load = _loadCount;
    // Shared by both ways out: called directly when nothing can move the camera, otherwise run by
    // the tween on completion. The flag test makes it harmless after an abort has already returned
    // the lock.
    auto onDone = [this, load] {
        if (load != _loadCount || !_pageSwitchInProgress)
            return;
        if (MaskView* mask = SceneMask())
            mask->allowsRecalculatePosition = false;
        _pageSwitchInProgress = FinalizeProcess(_pageSwitchInProgress);
        _pageSwitchTween.reset();
    };
    M3TweenManager* tweens = M3TweenManager::Instance();
    if (!tweens || !_boardCameraTransform) {
        onDone();
        return;
    }
    _pageSwitchTween = MoveCameraToCellRect(_mech->NextPageArea(), PAGE_MOVE_DURATION, std::move(onDone));
    tweens->AddTween(_pageSwitchTween);
}

void ProgressionMechView::OnPageSwitchingFinish()
{
    // The rectangle is renewed here and not in OnPageSwitchingStart, so it keeps its old value
    // while the switch begins.
    RefreshPageRect();
}

void ProgressionMechView::OnPageSwitchingTryFinish()
{
    RefreshPageRect();
}

void ProgressionMechView::AbortCurrentProcesses()
{
    // The flags drop before the sequence is killed, so a callback that still arrives finds its
    // process over and neither starts play nor returns a lock again.
    _delayInProgress = FinalizeProcess(_delayInProgress);
    _preStartInProgress = FinalizeProcess(_preStartInProgress);
    _pageSwitchInProgress = FinalizeProcess(_pageSwitchInProgress);
    if (_cameraMovingSequence && !_cameraMovingSequence->IsComplete())
        _cameraMovingSequence->Kill(false);
    _cameraMovingSequence.reset();
    if (MaskView* mask = SceneMask())
        mask->allowsRecalculatePosition = false;
}

Engine::TweenPtr ProgressionMechView::MoveCameraToCellRect(const Match3Core::GridRect& rect, float duration,
                                                           std::function<void()> onDone)
{
    // The tween moves the page's centre, and the area's offset is added as
    // it stands at each step: a screen that changes shape mid-move moves the
    // offset, and the camera still lands on its page.
    Engine::Transform& camera = *_boardCameraTransform;
    // A pointer to the function, not its value, so that each step of the tween asks for the offset
    // anew.
    const auto offset = &Match3SceneSizeHelper::BoardCameraOffset;
    // CameraPositionFor includes the offset, so it is taken off again to leave the bare centre.
    // For a centre at x 4 and an offset of 1 the tween aims at 4 and the camera ends at 5; if the
    // offset turns to 2 on the way, it ends at 6.
    const Engine::Vector3 to = CameraPositionFor(rect, camera.Position().z) - offset();
    Engine::TweenPtr tween = Engine::Tweens::To<Engine::Vector3>(
        [&camera, offset] { return camera.Position() - offset(); },
        [&camera, offset](Engine::Vector3 v) { camera.SetPosition(v + offset()); }, to, duration);
    tween->SetId(MOVE_TAG);
    if (onDone)
        tween->OnComplete(std::move(onDone));
    return tween;
}

void ProgressionMechView::RefreshPageRect()
{
    // Without a mech the last rectangle stays as it was.
    if (_mech)
        _currentPageAreaRect = BoardView::GetLocalRect(_mech->CurrentPageArea());
}

void ProgressionMechView::PlayShift()
{
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip(SHIFT_CLIP, 1.0f, false, Core::AudioController::EType::Sound);
}

} // namespace Norvellan::Game
