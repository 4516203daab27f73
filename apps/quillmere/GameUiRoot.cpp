#include "GameUiRoot.h"

#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "StandInLevelScreens.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/EventSystem.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Quillmere {

namespace {

Engine::RectTransform* FullScreenLayer(const char* name, Engine::Transform& parent)
{
    Engine::RectTransform* layer = Game::LevelConditionItem::MakeRect(name, parent, {}, {});
    // Anchors on the parent's opposite corners make the layer stretch with the canvas, whatever
    // the screen size.
    layer->SetAnchorMin({0.0f, 0.0f});
    layer->SetAnchorMax({1.0f, 1.0f});
    return layer;
}

} // namespace

GameUiRoot::GameUiRoot(Engine::Input& input, Engine::Vector2 referenceSize, Core::IAssetFactory* ui)
{
    _root = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
    _canvas = _root->AddComponent<Engine::Canvas>();
    // Over the board and its background.
    _canvas->SetSortingOrder(10);
    _scaler = _root->AddComponent<Engine::CanvasScaler>();
    _scaler->SetReferenceResolution(referenceSize);
    Engine::Transform& root = _root->GetTransform();
    _eventSystem = Engine::GameObject::Create(Game::GameUIController::EVENT_SYSTEM_NAME, &root)
                       ->AddComponent<Engine::EventSystem>(input);
    Engine::RectTransform* lower = FullScreenLayer("UILowerLayer", root);
    Engine::RectTransform* windows = FullScreenLayer("WindowsLayer", root);
    Engine::RectTransform* upper = FullScreenLayer("UIUpperLayer", root);
    _screens = std::make_unique<StandInLevelScreens>(windows, ui);
    _ui = std::make_unique<Game::GameUIController>(nullptr, static_cast<Engine::RectTransform*>(&root), lower, upper);
    // The level played on its own keeps the boost panel of its own.
    auto panels = std::make_unique<Game::PanelManager>();
    // Must be set before Init, since the move there leaves this pointer null.
    panels->makeLevelBoosts = false;
    _ui->Init(std::move(panels), std::make_unique<Game::OverlayManager>(), ui);
    _ui->Activate();
    // A first layout here gives the rectangles their sizes before the first Update.
    _canvas->ApplyLayout(Engine::Screen::Size());
}

GameUiRoot::~GameUiRoot()
{
    // Panels and overlays are disposed before their objects go.
    _ui->Dispose();
    _ui.reset();
    _screens.reset();
}

void GameUiRoot::Update()
{
    // The size is read afresh on each call, so a resized window or a full-screen switch is picked
    // up.
    _canvas->ApplyLayout(Engine::Screen::Size());
}

} // namespace Norvellan::Quillmere
