#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Game/Ftue/FtuePlace.h"
#include "Game/GameEvents/GameEventsManager.h"
#include "Game/Player/Data/TutorialData.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Tutorial/ITutorialElement.h"
#include "Game/Tutorial/ITutorialPresenter.h"
#include "Game/Tutorial/Step.h"
#include "Game/Tutorial/TutorialBoardHider.h"
#include "Tween/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Norvellan::Core {
class EventData;
}

namespace Norvellan::Game {

class BaseWindow;
class QuestChapterLibItem;

// What the step machine asks of the rest of the game; the defaults reach the
// game's live objects, tests give their own.
struct TutorialControllerServices {
    std::function<void(Core::EventData&)> logEvent;
    std::function<void(FtuePlace)> logFtue;
    std::function<bool()> match3SceneActive;
    // The match-3 scene's target level id, 0 without one.
    std::function<int()> currentLevelId;
    // "client.tutorial.m3Timeout" in seconds, 0 when absent.
    std::function<float()> m3Timeout;
    // A press of the primary pointer began this frame.
    std::function<bool()> pointerPressed;
    std::function<void(bool)> setLocationCameraActive;
    std::function<void(bool)> setBoostButtonsInteractable;
    std::function<void()> hideDecorPanelDescription;
    std::function<void()> markSaveDirty;
    std::function<bool()> isConnectionAvailable;
    // The player's tutorial record as it is now: taking a server copy
    // replaces the whole record during play. Without it the record given to
    // the constructor is kept.
    std::function<PlayerController::TutorialData*()> playerData;

    // The player's level progress (LevelController); 0 without a player.
    std::function<int()> currentLevelOrder;
    std::function<int()> playerLevelId;
    // A match-3 scene exists (active or not); it was opened from the debug tools.
    std::function<bool()> match3SceneExists;
    std::function<bool()> match3DebugMode;
    // The player's current level is a usual one (not an event's).
    std::function<bool()> currentLevelIsUsual;
    std::function<bool(int)> isBoostUsedOnce;
    // "client.lastLevel", 0 when absent.
    std::function<int()> lastLevel;
    // The location scene exists and is active.
    std::function<bool()> locationSceneActive;
    std::function<int(GameEventsManager::EventType)> eventId;
    // The pass has neither shown its main window nor had an event item
    // collected; false without such a pass.
    std::function<bool()> shortBattlePassUntouched;
    std::function<bool()> shortQuestBattlePassUntouched;
    // The player's current quest chapter, none before the first.
    std::function<const QuestChapterLibItem*()> currentQuestChapter;
    // The window manager's opened event and the location window chain's end
    // (quest ids), followed while active; none where they do not exist.
    std::function<Engine::Event<BaseWindow*>*()> windowOpenedEvent;
    std::function<Engine::Event<int>*()> windowsChainEndEvent;

    static TutorialControllerServices Game();
};

// The single driver of the guided tutorial: holds every step of the library,
// shows at most one at a time, waits until the elements it points at are
// usable, ends it on a tap, a use of the element or the board tutorial's next
// step, chains to its successor and records progress in the save's record.
class TutorialController : public LiveInstance<TutorialController>, private Core::IUpdateHandler {
public:
    static constexpr int MysteryCaseTutorialSecondStepId = 148;
    static constexpr int MysteryCaseTutorialLastStepId = 149;
    static constexpr float BedDecorShowDelay = 1.1f;
    static constexpr const char* BED_DECOR_PATH = "Rooms/Room_1/Decor/Decor_3";
    // A flat white square: the whole decor square is cut out.
    static constexpr const char* BED_DECOR_TEXTURE = "ui-hider";
    static constexpr float BED_DECOR_EXPAND = -100.0f;
    static inline bool TUTORIAL_ENABLED = true;

    // The library's steps and the current player's record, the game's services.
    TutorialController();
    TutorialController(std::vector<Step> steps, PlayerController::TutorialData* playerData,
                       TutorialControllerServices services, std::unique_ptr<ITutorialPresenter> presenter = nullptr);
    ~TutorialController();
    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;

    static TutorialController* instance() { return Instance(); }

    // ---- life cycle
    // The presentation on screen: the hider (and the bubble and cutscene
    // hand-offs) under the layer, in place of the kept data; none without one.
    void PostInit(Engine::Transform* layer);
    void Activate();
    void Deactivate();
    // Ends the current step for good, as a restart does, and forgets the record.
    void Dispose();
    bool IsActive() const { return _isActive; }

    // ---- the step machine
    void WaitForStep(const Step* step);
    void ShowStep(const Step* step, bool needForceAbortWholeChain);
    // The screen changed shape: the shown step's hider, its cut-outs and
    // pointers, and its bubble are placed again for it.
    void RefitCurrentStep();
    void SetShowOrWaitForStep(const Step* step);
    void EndCurrentStep() { EndCurrentStep(false); }
    void EndCurrentStep(bool skipNextSteps);
    void AbortCurrentStep();
    void SkipTutorial();
    bool TryGoToNextStep();
    const Step* NextStep() const;
    std::vector<const Step*> NextStepArray() const;
    const Step* CurrentStep() const { return _currentStep; }
    const Step* WaitingStep() const { return _waitingStep; }
    void SetTutorialCompleted(const Step& startingStep);
    const Step* FindStep(int id) const;
    const std::vector<Step>& Steps() const { return _steps; }

    // ---- elements
    void RegisterElement(ITutorialElement& element);
    void UnregisterElement(ITutorialElement& element);
    bool IsUsingElementNow(InterfaceElementId id) const;

    // ---- the board tutorial's calls
    void OnM3MechReady();
    // Throws M3Exception "unexpected call!" without a current match-3 step.
    void EndM3EngineStepHandler();
    void HideTutorialUntilNewStep();
    // The board's round is gone: its board step cannot go on.
    void OnM3RoundCleared();

    // A press as the frame's tap test reads it, for players without a
    // pointer (a script's bot): runs the shown step's tap handler; false
    // without one.
    bool AnswerTap();

    // ---- covering windows
    static void HideTutorial();
    static void ShowTutorial();

    // ---- entry points: each finds the first matching step in library order
    // and waits for it or shows it. "Ordered" steps lie after the save's last
    // ordinary step; "once" steps are not completed yet.
    void TryShowQuestStateStep(int questId);
    bool TryShowLevelWinStep(int levelOrder);
    // Never before the player has ended an ordinary step.
    bool TryShowLevelLoseStep(int levelOrder);
    // Drops a waiting step and waits for the level-start step of the level id.
    bool TryShowLevelStartStep(int levelId);
    // Shown at every opening of the window for the level.
    void TryShowLevelStartWindowOpenedState(int levelId);
    void TryShowMysteryCaseMainWindowOpenedState();
    void TryShowLevelPassStep(int levelOrder);
    void TryShowLastCompletedLevelStep(int levelOrder);
    bool TryShowFirstLevelWinEventStep(GameEventsManager::EventType eventType);
    bool TryShowFirstEventRewardGivenStep(GameEventsManager::EventType eventType);
    bool TryShowFirstLevelLoseEventStep(GameEventsManager::EventType eventType);
    bool TryShowFirstEnterEventStep(GameEventsManager::EventType eventType);
    bool TryShowFirstEnterBattlePassEventStep();
    bool TryShowFirstEnterShortBattlePassEventStep();
    bool TryShowFirstEnterShortQuestBattlePassEventStep();
    void WindowOpenedHandler(BaseWindow* window);
    // The last opened "StartLevelWindow".
    BaseWindow* StartWindow() const { return _startWindow; }

    void SetShowTutor(bool show) { _isShowTutor = show; }
    bool IsShowTutor() const { return _isShowTutor; }

    bool IsTutorialPlaying() const { return _isTutorialPlaying; }
    bool IsWaitingForAnimationEnd = false;
    bool CurrentStepTimeIsOut() const { return _currentStepTimeIsOut; }
    const Step* LastActiveStep() const { return _lastActiveStep; }
    bool LastActiveStepWasAborted() const { return _lastActiveStepWasAborted; }
    ITutorialPresenter& Presenter() { return *_presenter; }
    const TutorialBoardHider& BoardHider() const { return _boardHider; }

    Engine::Event<> OnCurrentStepEnd;
    Engine::Event<> OnTutorialStarted;
    Engine::Event<> OnTutorialEnd;
    Engine::Event<> OnTutorialSkipped;
    Engine::Event<> OnTryShowNextStep;

private:
    struct Registered {
        ITutorialElement* element;
        Engine::EventSubscription shown;
        Engine::EventSubscription using_;
    };

    void Update() override;
    // The elements already in the loaded scenes and the bed decor's.
    void RegisterSceneElements();
    void TryShowWaitingStep(const ITutorialElement* element);
    void TryEndCurrentStepOnElementUsing(const ITutorialElement& element);
    void EndCurrentStep(bool skipNextSteps, bool logFail);
    void OnCurrentStepTimeout();
    void SetAnyTapHandler(std::function<void()> handler);
    void SetTutorialPlaying();
    // False when no tutorial was playing; else it ends and OnTutorialEnd is raised.
    bool EndTutorialPlaying();
    void RecordEndedStep(const Step& step);
    void AppendCompleted(int stepId);
    void ShowBoardCutOuts();
    void LockStartBoostButtons(const Step& step);
    void HideView();
    void ShowView();
    ITutorialElement* FirstRegistered(std::int32_t elementId) const;
    // The cut-outs of the elements the step lists, as they stand now.
    std::vector<TutorialForm> InterfaceCutOuts(const Step& step, bool warnOfMissing) const;
    void KillTween(Engine::SequencePtr& tween);
    // The player's record; none once disposed.
    PlayerController::TutorialData* PlayerRecord() const;
    bool IsOrdered(const Step& step) const;
    bool IsCompleted(int stepId) const;
    const Step* FindOrderedStep(TriggerType type, const std::string& key) const;
    const Step* FindBoostStep(TriggerType plain, TriggerType withBoost, int levelId) const;
    bool TryWaitForEventStep(TriggerType type, GameEventsManager::EventType eventType);
    bool TryWaitForBattlePassStep(TriggerType type, bool passUntouched);
    bool OfflineStep(const Step& step) const;
    [[noreturn]] void ThrowEndError(const char* text) const;

    std::vector<Step> _steps;
    std::unique_ptr<ITutorialPresenter> _presenter;
    TutorialControllerServices _services;
    PlayerController::TutorialData* _playerData = nullptr;
    std::vector<Registered> _registeredElements;
    std::vector<Engine::EventSubscription> _startBoostLocks;
    const Step* _waitingStep = nullptr;
    const Step* _currentStep = nullptr;
    // The current step has not ended: its hider, bubble or cutscene are its own.
    bool _currentStepOnScreen = false;
    bool _isActive = false;
    bool _isTutorialPlaying = false;
    bool _cameraBlocked = false;
    Engine::SequencePtr _decorStepTween;
    Engine::SequencePtr _currentStepTimoutTween;
    bool _currentStepTimeIsOut = false;
    std::function<void()> _anyTapHandler;
    bool _skipUpdateOnce = false;
    bool _isAddedToJuggler = false;
    bool _isShowTutor = true;
    const Step* _lastActiveStep = nullptr;
    bool _lastActiveStepWasAborted = false;
    TutorialBoardHider _boardHider;
    BaseWindow* _startWindow = nullptr;
    Engine::EventSubscription _windowOpenedSubscription;
    Engine::EventSubscription _windowsChainEndSubscription;
};

} // namespace Norvellan::Game
