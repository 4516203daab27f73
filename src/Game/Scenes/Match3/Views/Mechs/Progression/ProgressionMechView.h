#pragma once

#include "Core/EventSubscription.h"
#include "Core/Rect.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMechListener.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Tween/Sequence.h"
#include "Tween/Tweener.h"

#include <functional>
#include <memory>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// Owns the board camera and the start of play. At load it places the camera:
// on a one-page board it waits a moment, on a board of pages it tours them
// from the last back to the first, and then play starts on the interface
// side. At each page switch the camera moves to the next page. While the
// opening or a move runs it holds one interaction lock of the scene per
// process, so the player cannot act; every lock goes back once, at the
// process's end, at an abort or when the round is cleared.
class ProgressionMechView final : public MechViewOf<Match3::ProgressionMech>,
                                  public Match3::IProgressionMechListener {
public:
    static constexpr float PAGE_MOVE_DURATION = 3.0f;
    static constexpr float START_DELAY = 1.0f;
    static constexpr float START_DELAY_WITH_WATER = 2.0f;
    static constexpr const char* SHIFT_CLIP = "shift";
    static constexpr const char* MOVE_TAG = "ProgressionMechView::MoveCameraToCellRect";

    ~ProgressionMechView() override;

    // The loaded view; null while no round is loaded.
    static ProgressionMechView* CurrentInstance() { return _currentInstance; }

    // The board-local rectangle of the page in play.
    const Engine::Rect& CurrentPageAreaRect() const { return _currentPageAreaRect; }
    Match3Core::GridRect CurrentPage() const;
    // Longer with water, whose level shows first.
    float BeforeStartDelay() const;

    bool DelayInProgress() const { return _delayInProgress; }
    bool PreStartInProgress() const { return _preStartInProgress; }
    bool PageSwitchInProgress() const { return _pageSwitchInProgress; }
    // Raised once play may start (tests and the window hear it).
    int ReadyToStartCount() const { return _readyToStartCount; }

    void OnPageSwitchingTryStart() override {}
    // Throws std::logic_error "unexpected state!" while a move still runs.
    void OnPageSwitchingStart() override;
    void OnPageSwitchingFinish() override;
    void OnPageSwitchingTryFinish() override;

    // The player leaves, or a debug win is forced: every process ends at
    // once and play is not started.
    void AbortCurrentProcesses();

    // The camera's tween to the rectangle's centre.
    Engine::TweenPtr MoveCameraToCellRect(const Match3Core::GridRect& rect, float duration,
                                          std::function<void()> onDone);
    // Where the board camera looks at the rectangle, at the given depth.
    static Engine::Vector3 CameraPositionFor(const Match3Core::GridRect& rect, float z);

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void PreStartCameraMove();
    void OnStartDelayDone(int round);
    void OnReadyToStart();
    void RefreshPageRect();
    void PlayShift();
    // Takes a lock for a process and returns true, for the flag.
    static bool TakeLock();
    // Gives back the lock of a process that was running; false for the flag.
    static bool FinalizeProcess(bool processWasInProgress);

    static inline ProgressionMechView* _currentInstance = nullptr;

    Engine::Transform* _boardCameraTransform = nullptr;
    Engine::SequencePtr _cameraMovingSequence;
    Engine::TweenPtr _pageSwitchTween;
    Engine::EventSubscription _subscription;
    Engine::Rect _currentPageAreaRect;
    bool _delayInProgress = false;
    bool _preStartInProgress = false;
    bool _pageSwitchInProgress = false;
    int _readyToStartCount = 0;
    // Tells a timeline task of an earlier load from one of this load.
    int _loadCount = 0;
};

} // namespace Norvellan::Game
