/*
 * Keeps one root canvas, its scalers and the aspect controller in step with the screen's size. The
 * constructor builds the canvas and its optional borders; cameras and further scalers are handed
 * in later. Update compares the screen with the size it last handled, resets the scalers only when
 * that changed, and lays out the root canvas on each call.
 */
#include "ScreenFit.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/UI/CanvasScalerConstants.h"
#include "Game/UI/ClipBorders.h"
#include "Game/UI/OrientationManager.h"
#include "Game/UI/RootCanvasController.h"
#include "Game/UI/ScreenAspectRatioController.h"
#include "GameWindow.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Quillmere {

namespace {

// Null when the prefab has no such child or its transform is no RectTransform, so SetBars can be
// given nulls.
Engine::RectTransform* ScreenFitBar(Engine::GameObject& borders, const char* name)
{
    Engine::GameObject* bar = borders.FindInChildren(name, true);
    return bar ? dynamic_cast<Engine::RectTransform*>(&bar->GetTransform()) : nullptr;
}

} // namespace

ScreenFit::ScreenFit(Core::IAssetFactory* ui)
{
    _root = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
    _canvas = _root->AddComponent<Engine::Canvas>();
    // Over the level's screens and windows: only the bars draw on it.
    _canvas->SetSortingOrder(1000);
    auto* scaler = _root->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution({static_cast<float>(GameWindow::WIDTH), static_cast<float>(GameWindow::HEIGHT)});
    AddScaler(scaler);
    _rootCanvas = _root->AddComponent<Game::RootCanvasController>();
    _root->AddComponent<Game::OrientationManager>();
    _aspect = _root->AddComponent<Game::ScreenAspectRatioController>();
    // With no package or no "ClipBorders" object in it, _borders stays null and the controller is
    // given none.
    if (Engine::GameObject* borders = ui ? ui->InstantiateObject("ClipBorders", &_root->GetTransform(), true) : nullptr) {
        _borders = borders->AddComponent<Game::ClipBorders>();
        _borders->SetBars(ScreenFitBar(*borders, "bottom"), ScreenFitBar(*borders, "top"),
                          ScreenFitBar(*borders, "left"), ScreenFitBar(*borders, "right"));
        _aspect->SetClipBorders(_borders);
    }
    Update();
}

ScreenFit::~ScreenFit() = default;

void ScreenFit::AddCameras(std::initializer_list<Engine::SceneCamera*> cameras)
{
    for (Engine::SceneCamera* camera : cameras)
        _aspect->AddCamera(camera);
}

void ScreenFit::AddScaler(Engine::CanvasScaler* scaler)
{
    if (!scaler)
        return;
    // The pointer is kept and written to at later size changes, so the scaler has to live as long.
    // It gets its match here because Update would skip it until the size next changes.
    _scalers.push_back(scaler);
    const Engine::Vector2 screen = Engine::Screen::Size();
    scaler->SetMatchWidthOrHeight(Game::CanvasScalerConstants::GetClosestCanvasScalerValue(screen.x, screen.y));
}

void ScreenFit::Update()
{
    const Engine::Vector2 screen = Engine::Screen::Size();
    if (screen != _laidOutFor) {
        // As the start-up sets the root canvas's match, again for every size.
        const float match = Game::CanvasScalerConstants::GetClosestCanvasScalerValue(screen.x, screen.y);
        for (Engine::CanvasScaler* scaler : _scalers)
            scaler->SetMatchWidthOrHeight(match);
        _laidOutFor = screen;
    }
    _canvas->ApplyLayout(screen);
}

} // namespace Norvellan::Quillmere
