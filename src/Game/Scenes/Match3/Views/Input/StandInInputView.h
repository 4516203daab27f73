#pragma once

#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <optional>

namespace Engine {
class SceneCamera;
class Input;
} // namespace Engine

namespace Norvellan::Game {

// The player's gestures on the board until the input mech's own view
// exists: a drag of half a cell from a tile towards a neighbour swaps the
// two, a click on a booster triggers it. Gestures count only while the
// scene allows round interactions and no tile floats in; a gesture under way
// when they stop is dropped.
class StandInInputView {
public:
    // The camera shows the board; screenSize is what its pixels are counted in.
    StandInInputView(const Engine::Input& input, const Engine::SceneCamera& boardCamera, Engine::Vector2 screenSize);

    // Once a frame, after the input was fed.
    void Update();
    // The enabled board cell under a screen point, if any.
    std::optional<Match3Core::GridCell> CellAt(Engine::Vector2 screen) const;
    // Where a cell's centre shows on the screen.
    Engine::Vector2 ScreenPointOf(Match3Core::GridCell cell) const;

private:
    Engine::Vector3 ToWorld(Engine::Vector2 screen) const;
    void TrySwapTowards(Engine::Vector2 screen);
    void TryTap(Engine::Vector2 screen);

    const Engine::Input& _input;
    const Engine::SceneCamera& _boardCamera;
    Engine::Vector2 _screenSize;
    std::optional<Match3Core::GridCell> _pressCell;
    Engine::Vector3 _pressWorld;
    bool _gestureDone = false;
};

} // namespace Norvellan::Game
