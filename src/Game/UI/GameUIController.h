#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
class SceneCamera;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The level's short pop-up texts over the board (no moves, reshuffle). Each
// replaces the one before; an inactive presenter shows nothing.
class LevelPopupTextPresenter {
public:
    static constexpr const char* NO_MOVES = "popup.nomoves";
    static constexpr const char* RESHUFFLE = "popup.reshuffle";

    LevelPopupTextPresenter() = default;
    LevelPopupTextPresenter(const LevelPopupTextPresenter&) = delete;
    LevelPopupTextPresenter& operator=(const LevelPopupTextPresenter&) = delete;

    void ShowNoMoves() { Show(NO_MOVES); }
    void ShowReshuffle() { Show(RESHUFFLE); }
    void Hide();

    // Where the texts show (none: they are only remembered), and the
    // locale's text of a key (none: the key itself).
    void SetLayer(Engine::Transform* layer) { Hide(), _layer = layer; }
    void SetTextLookup(std::function<std::string(const std::string&)> textOf) { _textOf = std::move(textOf); }

    bool active = true;
    // The key of the last text shown, and how many were shown.
    const std::string& LastShown() const { return _lastShown; }
    int ShownCount() const { return _shownCount; }
    // The text's object; null while none shows.
    const Engine::GameObject* Shown() const { return _shown; }

private:
    void Show(const char* key);

    Engine::Transform* _layer = nullptr;
    Engine::GameObject* _shown = nullptr;
    std::function<std::string(const std::string&)> _textOf;
    std::string _lastShown;
    int _shownCount = 0;
};

// The game's interface as the match-3 views reach it: its camera, the layer
// above the HUD, and the level pop-ups. While it lives it is Instance.
class GameUIController : public LiveInstance<GameUIController> {
public:
    GameUIController() = default;
    GameUIController(const GameUIController&) = delete;
    GameUIController& operator=(const GameUIController&) = delete;

    LevelPopupTextPresenter& levelPopupTextPresenter() { return _popups; }

    // Not owned; null while the interface has none.
    Engine::SceneCamera* uiCamera = nullptr;
    Engine::Transform* uiUpperLayer = nullptr;

private:
    LevelPopupTextPresenter _popups;
};

} // namespace Norvellan::Game
