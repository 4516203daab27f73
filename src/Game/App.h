#pragma once

#include "CommonCore/Juggler/IFocusHandler.h"
#include "CommonCore/Juggler/IPauseHandler.h"
#include "CommonCore/Juggler/IQuitHandler.h"
#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "CommonCore/Audio/AudioController.h"
#include "Scene/Component.h"
#include "Scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
class SceneCamera;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class PurchasingService;
}

namespace Norvellan::Game {
class NotificationService;
}

namespace Norvellan::Game {

class AppStateFactory;
class AppStateMachine;
class BaseScene;
class IMatch3Shell;
class LevelLibItem;
class LiveMatch3Services;
class Match3Scene;
class Match3SceneHost;
class StandInLevelWindows;
class QuestLibItem;
struct StartLevelEventData;
class StartLevelBoostInfo;
class RootCanvasController;
class SkipperWidget;
class FatalErrorOverlay;
class ScreenAspectRatioController;

// The root component of the "App" scene: it holds what the scene gives it
// (cameras, canvas, layers), makes the application state machine and enters
// "starting", and answers the application-wide signals (log errors, a full
// disk, a fatal server error, reachability, pause, focus, quit). It is the
// live match-3 shell and offers the scene moves the rest of the game asks
// for. One at a time (Instance); it has no per-frame work of its own.
// While it lives its match-3 shell (the scene's side of it) is the live
// IMatch3Shell and forwards to it.
class App : public Engine::Component,
            public Core::IPauseHandler,
            public Core::IFocusHandler,
            public Core::IQuitHandler {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "ru";
    static constexpr const char* COMPONENT_TYPE = "App";
    // Used when the library has no client block.
    static constexpr int DEFAULT_PAUSE_LIMIT = 300;
    static constexpr float STARTING_DONE_DELAY = 0.5f;

    // What the states, scenes and controllers share of the root's scene.
    // Objects are not owned.
    struct InternalData {
        Engine::SceneCamera* gameCamera = nullptr;
        Engine::SceneCamera* uiCamera = nullptr;
        RootCanvasController* canvasController = nullptr;
        ScreenAspectRatioController* screenAspectRatioController = nullptr;
        Engine::RectTransform* uiCanvas = nullptr;
        Engine::RectTransform* uiUpperLayer = nullptr;
        Engine::RectTransform* uiLowerLayer = nullptr;
        Engine::Transform* windowsLayer = nullptr;
        // The live welcome screen; reads as none once destroyed.
        Engine::Ref<Engine::GameObject> welcomeScreen;
        Engine::Transform* dialogueLayer = nullptr;
        Engine::RectTransform* bubblesLayer = nullptr;
        Engine::GameObject* zoneRay = nullptr;
        Core::PurchasingService* purchasingService = nullptr;
        Game::NotificationService* notificationService = nullptr;
    };

    // What the scene sets on the component (read-only at run time).
    struct SceneReferences {
        RootCanvasController* canvasController = nullptr;
        ScreenAspectRatioController* screenAspectRatioController = nullptr;
        Engine::RectTransform* bubblesLayer = nullptr;
        Engine::RectTransform* uiLowerLayer = nullptr;
        Engine::RectTransform* uiUpperLayer = nullptr;
        Engine::RectTransform* uiCanvas = nullptr;
        Engine::Transform* windowsLayer = nullptr;
        Engine::Transform* dialogueLayer = nullptr;
        Engine::SceneCamera* gameCamera = nullptr;
        Engine::SceneCamera* uiCamera = nullptr;
        Engine::GameObject* m3Area = nullptr;
        Engine::GameObject* zoneRay = nullptr;
        // Makes a new welcome screen object under the given parent, named
        // "WelcomeScreen"; empty: an empty object of that name.
        std::function<Engine::GameObject*(Engine::Transform*)> welcomeScreenPrefab;
    };

    App();
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Null while no root exists.
    static App* Instance();

    void SetSceneReferences(SceneReferences references) { _references = std::move(references); }
    const SceneReferences& References() const { return _references; }

    InternalData* SceneData() { return _internalData.get(); }
    Engine::GameObject* M3Area() const { return _references.m3Area; }
    Engine::RectTransform* UiCanvas() const { return _references.uiCanvas; }
    // The fatal error screen over the UI canvas, made at its first use from
    // the main UI package; none without a canvas.
    FatalErrorOverlay* GetFatalErrorOverlay();
    float TimeScale() const { return _timeScale; }
    float TimeScaleM3() const { return _timeScaleM3; }
    void SetTimeScaleValues(float timeScale, float timeScaleM3)
    {
        _timeScale = timeScale;
        _timeScaleM3 = timeScaleM3;
    }
    bool ReloadQuillmere() const { return _reloadQuillmere; }
    void SetReloadQuillmere(bool value) { _reloadQuillmere = value; }
    // Set when the game must send the player to the store and quit; run once at quit.
    std::function<void()> OpenMarket;
    Engine::Event<>& OnLanguageChangedAfterRestart() { return _onLanguageChangedAfterRestart; }

    // None until the start-up has made it.
    virtual Core::PurchasingService* PurchasingService() const;
    Game::NotificationService* NotificationService() const;
    // The purchasing service of the bank's products (again: the old one goes).
    void InitPurchasingService() { InitPurchasing(); }
    void InitPurchasing();
    // The local notifications; the scheduled ones are cancelled.
    void InitNotificationService();
    // The watch's message: "DailyBonusCompleted" is the only one.
    void OnReceive_WatchMessage(const std::string& data);
    virtual AppStateMachine& StateMachine();
    // True once the engine has started the component (the machine exists).
    virtual bool HasStateMachine() const { return _stateMachine != nullptr; }

    // The scene moves.
    void OnStartingDone(BaseScene* resultScene);
    void OnSceneTransitionDone(BaseScene* resultScene);
    void OnLocationSceneTransitionDone(int locationId);
    // A location transition that could not reach its location plays leftScene again.
    void OnLocationSceneTransitionFellBack(BaseScene* leftScene);
    // quest (not owned, may be null) runs once the location is shown, then onDone (may be empty);
    // both also when the transition falls back to the scene it left.
    virtual void StartLocation(int locationId, QuestLibItem* quest, std::function<void()> onDone);
    void StartHardcoreEvent();
    virtual void StartShowroomEvent();
    void StartTestScene();
    void OnHardcoreEventDone();
    void OnShowroomEventDone();
    void TestSceneDone();
    void TryReloadGame(bool reloadLibrary, bool reloadQuillmere);
    // On the next frame: the restart disposes the settings whose event asks for it.
    void OnLanguageChanged();
    void ChangedAfterRestart();
    void SetMinFps(int targetVal);
    void ResetTargetFrameRate();
    // A new welcome screen, also kept in the scene data.
    virtual Engine::GameObject* CreateWelcomeScreen();
    // At most one message a run.
    void OnDiskFull();
    void OnLoaded_MainUi() { OnDiskFull(); }
    bool DiskFullErrorExists() const { return _diskFullErrorExists; }
    std::int64_t PauseEnterStamp() const { return _pauseEnterStamp; }

    // The player asks for the next level: exactly one window opens, the
    // start-level window when the level can start, else the one that says
    // why (every level played, no lives, no connection for its file); the
    // showroom instead when it is active and ready. callback goes to the
    // window opened and runs when it closes.
    void TryShowLevelStart(std::function<void()> callback);
    // Reserves a life (unless in debug mode), logs the first levels' FTUE
    // places and moves into the level.
    void TryStartLevel(const StartLevelEventData& eventData);
    // Level 1 and 2 are first-time milestones.
    void TryLogFtueStartLevel(int levelOrder);
    // The game's side of a match-3 scene it plays: laid out on the screen,
    // given the input, the views' stand-in answers and the window lock once
    // per scene.
    void HostMatch3Scene(Match3Scene& scene);

    // What the match-3 scene asks of the shell.
    void SetTimeScale(float defaultTimeScale, bool isMatch3);
    void ChangeOrthographicSizeUICamera(bool isChange);
    void OnMatch3ScreenDone();
    // The next level or a replay of this one, from the level's end.
    void TryStartLevel(LevelLibItem* level, std::vector<StartLevelBoostInfo> startBoosts);
    void OnMatch3PreparationFailed(const std::string& message);
    void PlayAppClip(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type);
    IMatch3Shell& Match3Shell() { return *_match3Shell; }

    // The online checker's news: "isInternetAvailable" becomes "True" or "False".
    void OnChanged_OnlineStatus(bool isConnect);

    // The engine's signals, through the frame driver.
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // The native dialog shown when the disk is full before any window can
    // be built (title, text, button, on button); the platform's by default.
    using NativeAlert = std::function<void(const std::string&, const std::string&, const std::string&,
                                           std::function<void()>)>;
    void SetNativeAlert(NativeAlert alert) { _nativeAlert = std::move(alert); }

    // The crash-report metadata this platform keeps ("isInternetAvailable"); null when unset.
    static const std::string* CrashMetadata(const std::string& key);
    // The application's target frame rate.
    static int TargetFrameRate();
    // A resume after the pause limit started a new session (a "return").
    Engine::Event<>& OnSessionReturn() { return _onSessionReturn; }

    // The application's own music source (the location music).
    Engine::Component* AppAudioSource() { return this; }

protected:
    // Registers the application-wide callbacks.
    void Awake() override;
    // Makes the scene data and the state machine and enters "starting".
    void Start() override;
    void OnDestroy() override;

private:
    void InitGlobalUtils();
    void Syslog_Handler(const std::string& logString, const std::string& stacktrace, int logType);
    void RequestControllerOnOnGetFatalError(int errorCode);
    void WriteInternetMetadata(bool isConnect);
    void QuitApplication();
    void ShowNativeAlert(const std::string& title, const std::string& text, const std::string& button);
    // Ends what StartLocation left pending: the quest to play and the callback.
    void AnswerLocationTransition();

    std::unique_ptr<IMatch3Shell> _match3Shell;
    // The testers' skip button's handlers, for the whole run.
    std::unique_ptr<SkipperWidget> _skipper;
    Engine::Ref<FatalErrorOverlay> _fatalErrorOverlay;
    SceneReferences _references;
    std::unique_ptr<InternalData> _internalData;
    std::unique_ptr<AppStateFactory> _stateFactory;
    std::unique_ptr<AppStateMachine> _stateMachine;
    Engine::Event<> _onLanguageChangedAfterRestart;
    Engine::Event<> _onSessionReturn;
    float _timeScale = 0.0f;
    float _timeScaleM3 = 0.0f;
    bool _reloadQuillmere = false;
    std::int64_t _pauseEnterStamp = 0;
    bool _diskFullErrorExists = false;
    bool _logCurrency = true;
    QuestLibItem* _questForPlay = nullptr;
    std::function<void()> _onDoneLocationTransition;
    std::optional<float> _currentUICameraOrthographicSize;
    bool _handlersAdded = false;
    NativeAlert _nativeAlert;
    std::vector<Engine::EventSubscription> _subscriptions;
    Engine::EventSubscription _languageSubscription;
    std::unique_ptr<Core::PurchasingService> _purchasingService;
    std::unique_ptr<Game::NotificationService> _notificationService;
    int _watchCallback = 0;
    // The live player and level library of the match-3 scene, made with the
    // first start and kept for the run.
    std::unique_ptr<LiveMatch3Services> _match3Services;
    std::unique_ptr<Match3SceneHost> _match3Host;
    std::unique_ptr<StandInLevelWindows> _levelWindows;
    Engine::EventSubscription _levelStartSubscription;
    Engine::EventSubscription _playLevelSubscription;
};

} // namespace Norvellan::Game
