#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/Event.h"
#include "Core/Vector.h"
#include "Game/Player/Data/SpecialOfferData.h"
#include "Game/Scenes/Match3/IMatch3Ui.h"

#include <functional>
#include <memory>

namespace Engine {
class EventSystem;
class GameObject;
class RectTransform;
class SceneCamera;
class Transform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
class ParallelProcess;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class BalloonItemPresenter;
class BaseWindow;
class DecorSelectorPresenter;
class LevelPopupTextPresenter;
class OverlayManager;
class PanelManager;
class ReminderPanelsController;
class SpecialOffersPresenter;

// The root of the game's interface: the HUD of whichever scene is up (the
// UI state), switched as scenes change and windows open and all close; the
// location's UI (its window chain, then its panels); the one handler of the
// back key; and the entry points that open windows for other parts of the
// game. It owns the panel and overlay managers, the presenters and the
// reminder panels. One at a time (Instance, from construction to Dispose);
// the match-3 scene reaches it as its UI.
class GameUIController final : public Core::IUpdateHandler, public IMatch3Ui {
public:
    enum class EUIState { location = 0, level = 1, showroomEvent = 2, hardcoreEvent = 3, empty = 4 };
    static constexpr const char* EVENT_SYSTEM_NAME = "EventSystem";
    static constexpr const char* APP_EXIT_LOG = "App exit button";

    // The UI camera, the root canvas's rectangle and the lower (HUD) and
    // upper (overlays) layers; all belong to the application's scene.
    explicit GameUIController(Engine::SceneCamera* uiCamera = nullptr, Engine::RectTransform* uiCanvas = nullptr,
                              Engine::RectTransform* uiLowerLayer = nullptr,
                              Engine::RectTransform* uiUpperLayer = nullptr);
    ~GameUIController() override;
    GameUIController(const GameUIController&) = delete;
    GameUIController& operator=(const GameUIController&) = delete;

    static GameUIController* Instance();
    // Raised in each frame the back key went down, subscribers in order.
    static Engine::Event<>& OnEscapeDown();

    // The presenters' widgets and the sprites come from ui (the game's main
    // UI package when none).
    void Init(std::unique_ptr<Game::PanelManager> panelManager, std::unique_ptr<Game::OverlayManager> overlayManager,
              Core::IAssetFactory* ui = nullptr);
    void Activate();
    void Deactivate();
    void Dispose();
    void Update() override;
    void EnableEventSystem();
    void DisableEventSystem();
    bool EventSystemActive() const;

    void SwitchToLocation();
    void SwitchToLevel(bool debugMode) override;
    void SwitchToEmpty() override;
    void SwitchToShowroomEvent();
    void SwitchToHardcoreEvent();
    EUIState UIState() const { return _state; }

    void ShowQuillmereUI(bool forced);
    void HideQuillmereUI();
    void FinalizeShowQuillmereUiProcess(bool forced);
    void ShowShowroomUI();

    void WindowOpeningHandler(BaseWindow* window);
    void AllWindowsClosedHandler();
    void OnDown_EscapeBtn();

    // The rewards the server granted at "authorize", one window at a time;
    // onDone once none is left.
    void TryShowAdminDropWindow(std::function<void()> onDone);
    // After a failed level with exactly the control library's trigger count
    // of lives, the showroom's lives-for-adverts window; onDone at once when
    // it does not open, else when it completes.
    void TryShowShowroomLivesForAdsWindow(std::function<void()> onDone);
    // The window of the player's offer of that bank type, or the internet
    // alert when the offer cannot be sold now.
    void TryShowSpecialOfferWindow(BankType bankType);
    // callback reaches only the showroom lives and internet alert windows.
    void TryGoToShowroom(std::function<void()> callback, bool useQueueValue);

    void ToUpperUiLayer(Engine::GameObject* object, bool worldPositionStays);
    Engine::Vector2 UIToCanvasPosition(const Engine::Transform& transform, bool fromBottomLeft) const;
    Engine::Vector2 ConvertToCanvasPosition(Engine::Vector2 screenPosition, bool fromBottomLeft) const;
    Engine::Vector2 WorldToCanvasPosition(Engine::Vector3 worldPosition, const Engine::SceneCamera& worldCamera,
                                          bool fromBottomLeft) const;

    // IMatch3Ui.
    void CloseAllWindows(bool immediate, bool destroyObj) override;
    void CloseLevelQuitWindow() override;
    void ReloadLevelConditionPanel() override;
    IHammerRecommendPanel* LevelBoostPanel() override;

    Game::PanelManager& PanelManager() const { return *_panelManager; }
    bool HasPanelManager() const { return _panelManager != nullptr; }
    bool HasOverlayManager() const { return _overlayManager != nullptr; }
    Game::OverlayManager& OverlayManager() const { return *_overlayManager; }
    Game::LevelPopupTextPresenter& LevelPopupTextPresenter() const { return *_levelPopupTextPresenter; }
    Game::DecorSelectorPresenter& DecorSelectorPresenter() const { return *_decorSelectorPresenter; }
    Game::SpecialOffersPresenter& SpecialOffersPresenter() const { return *_specialOffersPresenter; }
    bool HasSpecialOffersPresenter() const { return _specialOffersPresenter != nullptr; }
    Game::BalloonItemPresenter& BalloonItemPresenter() const { return *_balloonItemPresenter; }
    ReminderPanelsController* ReminderPanels() const { return _reminderPanelsController.get(); }
    Core::ParallelProcess* ShowQuillmereUIParallelProcess() const { return _showQuillmereUIParallelProcess.get(); }
    Core::ParallelProcess* ShowShowroomUIParallelProcess() const { return _showShowRoomUIParallelProcess.get(); }
    Engine::SceneCamera* uiCamera() const { return _uiCamera; }
    Engine::RectTransform* uiCanvas() const { return _uiCanvas; }
    Engine::RectTransform* uiLowerLayer() const { return _uiLowerLayer; }
    Engine::RectTransform* uiUpperLayer() const { return _uiUpperLayer; }
    // The interface package Init was given (or the main one); none before Init.
    Core::IAssetFactory* UiPackage() const { return _uiPackage; }
    bool IsActive() const { return _isActive; }

    // Raised with each current quest's id once the location UI has shown.
    Engine::Event<int> OnWindowsChainEnd;
    bool ShowTapEffect = false;
    bool SpecialOfferShowIsForbidden = false;
    // Offers held back (a quest was paid) may show again; nothing without a UI controller.
    static void LetHeldBackOffersShow();
    bool ShowedSomeWindowInQuillmereScene = false;
    bool BattlePassMainWindowShowIsForbidden = false;
    // How the application quits after the quit window's confirm; none: the engine's.
    std::function<void()> quitApplication;

private:
    void AttachListeners();
    void DetachListeners();
    void ExecuteUI(bool forced);
    void ExecuteShowroomUI();
    void ShowQuillmereUIAfterConfirmClosed();

    EUIState _state = EUIState::empty;
    EUIState _stateTemp = EUIState::empty;
    std::unique_ptr<Game::PanelManager> _panelManager;
    std::unique_ptr<Game::OverlayManager> _overlayManager;
    std::unique_ptr<Game::LevelPopupTextPresenter> _levelPopupTextPresenter;
    std::unique_ptr<Game::DecorSelectorPresenter> _decorSelectorPresenter;
    std::unique_ptr<Game::SpecialOffersPresenter> _specialOffersPresenter;
    std::unique_ptr<Game::BalloonItemPresenter> _balloonItemPresenter;
    std::unique_ptr<ReminderPanelsController> _reminderPanelsController;
    std::unique_ptr<Core::ParallelProcess> _showQuillmereUIParallelProcess;
    std::unique_ptr<Core::ParallelProcess> _showShowRoomUIParallelProcess;
    Engine::SceneCamera* _uiCamera = nullptr;
    Engine::RectTransform* _uiCanvas = nullptr;
    Engine::RectTransform* _uiLowerLayer = nullptr;
    Engine::RectTransform* _uiUpperLayer = nullptr;
    Core::IAssetFactory* _uiPackage = nullptr;
    bool _isActive = false;
    bool _needCloseConfirmWindow = false;
    Engine::GameObject* _eventSystem = nullptr;
    Engine::EventHandle _escapeHandle = 0;
    Engine::EventHandle _windowOpeningHandle = 0;
    Engine::EventHandle _allClosedHandle = 0;
    Engine::EventHandle _allClosingHandle = 0;
    Engine::EventHandle _confirmClosedHandle = 0;
    // Cleared when the controller goes, so a chain's late end does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game
