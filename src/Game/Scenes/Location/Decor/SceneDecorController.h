#pragma once

#include "CommonCore/Juggler/IAnimateHandler.h"
#include "CommonCore/Processes/Process.h"
#include "CommonCore/Utils/LifeToken.h"
#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Tween/Tween.h"
#include "Ui/PointerEventData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

class CameraController;
class DecorLibItem;
class UiMessageController;

// The decor objects of every location initialised since start-up: collects
// them, repairs known faults of the decor save once, restores each decor's
// saved look in chunks (asking the player to retry when a package failed),
// and turns presses on decors into a tap, a long press that opens the choice
// of design, and characters' remarks at random intervals. One at a time
// (Instance).
class SceneDecorController : public Core::IAnimateHandler {
public:
    static constexpr const char* DEFAULT_STATE = "State_1";
    static constexpr const char* DEFAULT_VAR_STATE = "Var_1";
    static constexpr const char* IGNORED_DECOR = "Decor_666";

    // Set by a decor whose package failed while restoring; read and cleared
    // by CheckBundlesError.
    static inline bool HasErrorOnRestoreDecor = false;

    struct InitLocationScene {
        int LocationId = 0;
        std::vector<Engine::Ref<SceneDecor>> SceneDecors;
    };

    explicit SceneDecorController(CameraController* cameraController = nullptr);
    ~SceneDecorController() override;
    SceneDecorController(const SceneDecorController&) = delete;
    SceneDecorController& operator=(const SceneDecorController&) = delete;

    static SceneDecorController* Instance();

    // A long press asks to choose this decor's design.
    Engine::Event<SceneDecor*> OnDecorSwitch;
    // The decor was tapped (pointer released).
    Engine::Event<SceneDecor*, Engine::PointerEventData&> OnDecorInteraction;
    // A character should remark on this decor.
    Engine::Event<SceneDecor*> OnDecorAutoInteraction;

    // Throws "rooms gameobject not found!" without a rooms root.
    std::unique_ptr<Core::Process> CreateInitProcess(Engine::GameObject* roomsRoot, int locationId);
    // Throws "CreateInitProcess was not started!" for a location never initialised.
    std::unique_ptr<Core::Process> ChangeCurrentLocationScene(Engine::GameObject* roomsRoot, int locationId);
    std::unique_ptr<Core::Process> RestoreDecorProcess();
    void CheckBundlesError(std::function<void()> onDone);
    void FixUserSave();

    // By scene path ignoring case: the current location's decors, then the
    // previous location's; logs "DecorLibItem is null!" for no record.
    SceneDecor* FindDecor(const DecorLibItem* decorLibItem) const;
    // The current location's decors only.
    SceneDecor* FindDecor(const std::string& scenePath) const;
    std::vector<SceneDecor*> SceneDecors() const;

    void Activate();
    void Deactivate();
    void Dispose();
    void RestoreDecors();
    void UpdateDecorStates();
    void TryShowMessage();
    void StartDelayAutoInteraction();
    void StopDelayAutoInteraction();
    bool AutoInteractionScheduled() const { return _delayedAutoInteraction != nullptr; }
    float RandomActionTimer() const { return _randomActionTimer; }
    // The reminder icons over decors with a pending design; this build draws
    // none, it keeps whether they are asked for.
    void TryShowReminders() { _remindersShown = true; }
    void HideReminders() { _remindersShown = false; }
    bool RemindersShown() const { return _remindersShown; }
    void BlockSelector(bool flag) { _isSelectorBlocked = flag; }
    bool IsSelectorBlocked() const { return _isSelectorBlocked; }
    // Between Activate and Deactivate: the decors take the pointer.
    bool IsActive() const { return _isActive; }
    Engine::GameObject* RoomsRoot() const { return _roomsRoot.Get(); }
    bool IsSelectorShown() const { return _isSelectorExists; }

    bool CameraInAction() const { return _cameraInMovement || _cameraInZoom; }
    void SetCameraInAction(bool value) { _cameraInMovement = _cameraInZoom = value; }

    SceneDecor* PendingDecor() const { return _pendingDecor.Get(); }

    void HandleDecorPointerDown(SceneDecor* decor, Engine::PointerEventData& data);
    void HandleDecorPointerUp(SceneDecor* decor, Engine::PointerEventData& data);
    void OnCameraMoveBegin(float remainingMoveDMagnitude);
    void OnCameraMoveEnd();
    void OnCameraZoomBegin();
    void OnCameraZoomEnd();
    void AdvanceTime(float dt) override;
    void OnLanguageChangedAfterRestart();

private:
    static constexpr int _sceneDecorChunkSize = 50;

    void SetRoomsRoot(Engine::GameObject* roomsRoot);
    InitLocationScene* FindInitLocation(int locationId);
    void TryChangeDecor();
    void TryShowDecorSelector(SceneDecor* decor, Engine::Vector2 pressPos);
    void HideDecorSelector();
    void ForceHideDecorSelector();
    void ClearPendingDecor(bool force);
    void TryShowAutoDecorInteraction();
    void SetAnimating(bool animating);

    float _beginMovementThreshold = 0.0f;
    float _decorMoveThreshold = 0.0f;
    float _decorDetectTime = 0.0f;
    float _decorActivationTime = 0.0f;
    float _autoInteractionMin = 0.0f;
    float _autoInteractionMax = 0.0f;
    CameraController* _cameraController = nullptr;
    Engine::Ref<Engine::GameObject> _roomsRoot;
    bool _playerDecorControllerSet = false;
    std::vector<Engine::Ref<SceneDecor>> _sceneDecors;
    std::vector<Engine::Ref<SceneDecor>> _lastSceneDecors;
    bool _cameraInMovement = false;
    bool _cameraInZoom = false;
    Engine::Ref<SceneDecor> _pendingDecor;
    float _decorPointerHandleTime = 0.0f;
    bool _isSelectorExists = false;
    bool _isSelectorBlocked = true;
    bool _isActive = false;
    Engine::Vector2 _lastPressPos;
    float _randomActionTimer = 0.0f;
    Engine::TweenPtr _delayedAutoInteraction;
    std::vector<Engine::Ref<SceneDecor>> _availableDecors;
    std::vector<InitLocationScene> _initLocationScenes;
    bool _remindersShown = false;
    // Expires with the controller: an alert or a restore still running after a
    // restart asks nothing of it.
    Core::LifeToken _life;
    bool _animating = false;
    std::vector<Engine::EventSubscription> _decorSubscriptions;
    std::vector<Engine::EventSubscription> _cameraSubscriptions;
    Engine::EventSubscription _languageSubscription;
};

} // namespace Norvellan::Game
