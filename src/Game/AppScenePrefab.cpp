#include "Game/AppScenePrefab.h"

#include "Game/App.h"
#include "Game/Debugging/GameDebugLogger.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/CanvasScalerConstants.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/RootCanvasController.h"
#include "Game/UI/ScreenAspectRatioController.h"
#include "Input/GestureInput.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/EventSystem.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

namespace {

// Lays the root canvas out for the screen every frame, and matches its
// scale to the screen's aspect when the size changes.
class AppSceneCanvasLayout final : public Engine::Component {
public:
    AppSceneCanvasLayout(Engine::Canvas& canvas, Engine::CanvasScaler& scaler) : _canvas(canvas), _scaler(scaler) {}

    void Apply()
    {
        const Engine::Vector2 screen = Engine::Screen::Size();
        const bool resized = screen != _laidOutFor;
        if (resized) {
            _scaler.SetMatchWidthOrHeight(CanvasScalerConstants::GetClosestCanvasScalerValue(screen.x, screen.y));
            _laidOutFor = screen;
        }
        _canvas.ApplyLayout(screen);
        // A tutorial step's cut-outs and bubble were placed on the canvas as it was.
        if (resized)
            if (TutorialController* tutorial = TutorialController::Instance())
                tutorial->RefitCurrentStep();
    }

protected:
    void LateUpdate() override { Apply(); }

private:
    Engine::Canvas& _canvas;
    Engine::CanvasScaler& _scaler;
    Engine::Vector2 _laidOutFor;
};

Engine::RectTransform* AppSceneLayer(const char* name, Engine::Transform& parent)
{
    Engine::GameObject* layer = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    auto* rect = static_cast<Engine::RectTransform*>(&layer->GetTransform());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // Exactly the canvas: a new rectangle's own size would grow it past the
    // screen's edges, and the HUD anchored to them with it.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

Engine::SceneCamera* AppSceneCamera(const char* name, float depth)
{
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<Engine::SceneCamera>();
    camera->SetDepth(depth);
    return camera;
}

} // namespace

void AppScenePrefab::Register(Engine::Input& input, Engine::Vector2 referenceSize)
{
    Engine::SceneManager::RegisterScene(SCENE_NAME, [&input, referenceSize](Engine::Scene& scene) {
        Build(scene, input, referenceSize);
    });
}

App& AppScenePrefab::Build(Engine::Scene&, Engine::Input& input, Engine::Vector2 referenceSize)
{
    App::SceneReferences references;
    references.gameCamera = AppSceneCamera("GameCamera", 0.0f);
    references.gameCamera->SetBackgroundColor(Engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
    // It clears the screen behind the scenes; each scene's own cameras draw it.
    references.gameCamera->SetCullingMask(0);
    references.uiCamera = AppSceneCamera("UICamera", 10.0f);
    references.uiCamera->SetClearFlags(Engine::SceneCamera::EClearFlags::Nothing);
    // The canvases draw over the cameras on their own; the UI camera draws no world.
    references.uiCamera->SetCullingMask(0);

    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(UI_CANVAS_SORTING_ORDER);
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution(referenceSize);
    references.canvasController = root->AddComponent<RootCanvasController>();
    references.screenAspectRatioController = root->AddComponent<ScreenAspectRatioController>();
    references.screenAspectRatioController->AddCamera(references.gameCamera);
    Engine::Transform& ui = root->GetTransform();
    references.uiCanvas = static_cast<Engine::RectTransform*>(&ui);
    Engine::GameObject::Create(GameUIController::EVENT_SYSTEM_NAME, &ui)->AddComponent<Engine::EventSystem>(input);
    references.uiLowerLayer = AppSceneLayer("UILowerLayer", ui);
    AppSceneLayer("WelcomeScreen", ui);
    references.windowsLayer = AppSceneLayer("WindowsLayer", ui);
    references.dialogueLayer = AppSceneLayer("DialogueLayer", ui);
    references.bubblesLayer = AppSceneLayer("BubblesLayer", ui);
    references.uiUpperLayer = AppSceneLayer("UIUpperLayer", ui);
    root->AddComponent<AppSceneCanvasLayout>(*canvas, *scaler)->Apply();

    // The location camera's fingers.
    Engine::GameObject::Create("GestureInput")->AddComponent<Engine::GestureInput>(input);
    references.m3Area = Engine::GameObject::Create("M3Area");
    references.zoneRay = Engine::GameObject::Create("ZoneRay");
    Engine::GameObject::Create("DebugLogger")->AddComponent<DebugLogger>();
    references.welcomeScreenPrefab = [](Engine::Transform* parent) {
        return &AppSceneLayer("WelcomeScreen", *parent)->GetGameObject();
    };

    // Last: its Start finds everything above in place.
    auto* app = Engine::GameObject::Create(App::COMPONENT_TYPE)->AddComponent<App>();
    app->SetSceneReferences(std::move(references));
    return *app;
}

} // namespace Norvellan::Game
