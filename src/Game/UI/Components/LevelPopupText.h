#pragma once

#include "Scene/Component.h"

#include <string>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// The level's two pop-up texts over the board, no moves and reshuffle: a
// big outlined word that pops in; one shows at a time. Lives on a rectangle
// of the lower UI layer.
class LevelPopupText : public Engine::Component {
public:
    static constexpr float POP_SECONDS = 0.25f;
    static constexpr int FONT_SIZE = 96;

    // Builds both items and deactivates itself.
    void Init();
    void ShowNoMoves(const std::string& text);
    void ShowReshuffle(const std::string& text);
    // Stops both items' animations and deactivates.
    void HideAll();

    Engine::GameObject* NoMovesItem() const { return _noMoves; }
    Engine::GameObject* ReshuffleItem() const { return _reshuffle; }
    // The text of the item shown; empty while none is.
    std::string ShownText() const;

private:
    Engine::GameObject* MakeItem(const char* name);
    void ShowItem(Engine::GameObject* item, const std::string& text);

    Engine::GameObject* _noMoves = nullptr;
    Engine::GameObject* _reshuffle = nullptr;
};

} // namespace Norvellan::Game
