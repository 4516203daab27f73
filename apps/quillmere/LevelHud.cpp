/*
 * Puts the goal panel on a canvas of its own and shows, hides or reloads it as the level asks. The
 * canvas is laid out in the constructor, in every Update and again before the panel is shown, so a
 * new screen size is taken up at the next call. The panel is made first and laid out after, as the
 * layout has to cover it.
 */
#include "LevelHud.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/RectTransform.h"
#include "Platform/Screen.h"

namespace Norvellan::Quillmere {

LevelHud::LevelHud(const Game::GameAssetsController& assets, Engine::Vector2 screenSize)
{
    _root = Engine::GameObject::CreateWith<Engine::RectTransform>("LevelHud");
    _canvas = _root->AddComponent<Engine::Canvas>();
    // Under the level-end screens.
    _canvas->SetSortingOrder(10);
    _root->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution(screenSize);
    Game::LevelConditionPanel::Art art;
    // Without a main interface package the art keeps its default values, and the panel is built
    // all the same.
    if (const auto& ui = assets.MainUi()) {
        art.frame = ui->GetSprite("ui-panel", true);
        art.item.tick = ui->GetSprite("ui-icon-tick", true);
        art.coin = ui->GetSprite("ui-icon-coin", true);
    }
    auto& rect = static_cast<Engine::RectTransform&>(_root->GetTransform());
    _conditionPanel = std::make_unique<Game::LevelConditionPanel>(rect, PANEL_POSITION, art);
    _canvas->ApplyLayout(Engine::Screen::Size());
}

LevelHud::~LevelHud() = default;

void LevelHud::Update()
{
    _canvas->ApplyLayout(Engine::Screen::Size());
}

void LevelHud::SwitchToLevel(bool)
{
    _canvas->ApplyLayout(Engine::Screen::Size());
    _conditionPanel->Show();
}

void LevelHud::SwitchToEmpty()
{
    _conditionPanel->Hide();
}

void LevelHud::ReloadLevelConditionPanel()
{
    _conditionPanel->Reload();
}

} // namespace Norvellan::Quillmere
