#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Scene/Object.h"

#include <unordered_set>

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

// Darkens the board around a tutorial step's cells: one piece of the
// tutorial's mask art on every board cell the step leaves hidden, above
// the tiles.
class TutorialBoardHider {
public:
    static constexpr const char* ROOT_NAME = "TutorialBoardHider";
    static constexpr int SORTING_ORDER = 40;

    TutorialBoardHider() = default;
    TutorialBoardHider(const TutorialBoardHider&) = delete;
    TutorialBoardHider& operator=(const TutorialBoardHider&) = delete;
    ~TutorialBoardHider();

    // Replaces what is shown. Without a loaded board, shows nothing.
    void Show(const std::unordered_set<Match3Core::GridCell>& unhiddenPoses);
    void Hide();
    bool IsShown() const { return _root.IsAlive(); }
    // The darkened cells' pieces; null while hidden.
    const Engine::GameObject* Root() const { return _root.Get(); }

private:
    // The pieces belong to the board's layer and may go with the scene first.
    Engine::Ref<Engine::GameObject> _root;
};

} // namespace Norvellan::Game
