#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/IMatch3Ui.h"

#include <memory>

namespace Engine {
class Canvas;
class GameObject;
} // namespace Engine
namespace Norvellan::Game {
class GameAssetsController;
class LevelConditionPanel;
} // namespace Norvellan::Game

namespace Norvellan::Quillmere {

// The level's interface beside the board: the goal panel on a screen
// canvas, shown while a level plays. The scene reaches it as its UI.
class LevelHud final : public Game::IMatch3Ui {
public:
    // Where the panel's centre sits, from the screen's centre.
    static constexpr Engine::Vector2 PANEL_POSITION{-500.0f, 0.0f};

    // Builds the canvas under a new root object of the loaded scene, the
    // panel's art from the main interface package.
    LevelHud(const Game::GameAssetsController& assets, Engine::Vector2 screenSize);
    ~LevelHud() override;
    LevelHud(const LevelHud&) = delete;
    LevelHud& operator=(const LevelHud&) = delete;

    // Lays the canvas out for the screen.
    void Update();
    Game::LevelConditionPanel& ConditionPanel() const { return *_conditionPanel; }

    void SwitchToLevel(bool debugMode) override;
    void SwitchToEmpty() override;
    // The level's windows are the stand-in screens' own.
    void CloseAllWindows(bool, bool) override {}
    void ReloadLevelConditionPanel() override;
    Game::IHammerRecommendPanel* LevelBoostPanel() override { return nullptr; }

private:
    Engine::GameObject* _root = nullptr;
    Engine::Canvas* _canvas = nullptr;
    std::unique_ptr<Game::LevelConditionPanel> _conditionPanel;
};

} // namespace Norvellan::Quillmere
