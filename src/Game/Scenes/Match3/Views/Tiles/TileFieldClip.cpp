#include "Game/Scenes/Match3/Views/Tiles/TileFieldClip.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Norvellan::Game {

namespace {
// Float noise of a tile at rest on a cell.
constexpr float EDGE = 1e-3f;
} // namespace

void TileFieldClip::Follow(const Match3::BoardMech* board, Match3Core::GridPoint pos)
{
    if (!board) {
        SetEnabled(false);
        return;
    }
    // The cells the square overlaps (one to four) and the bounds of those in
    // the field.
    const int row0 = static_cast<int>(std::floor(pos.row + EDGE));
    const int row1 = static_cast<int>(std::ceil(pos.row - EDGE));
    const int col0 = static_cast<int>(std::floor(pos.col + EDGE));
    const int col1 = static_cast<int>(std::ceil(pos.col - EDGE));
    int top = INT_MAX;
    int bottom = INT_MIN;
    int left = INT_MAX;
    int right = INT_MIN;
    bool leaves = false;
    for (int row = row0; row <= row1; ++row)
        for (int col = col0; col <= col1; ++col) {
            const Match3::BoardCell* cell = board->GetCell({row, col}, true);
            if (!cell || !cell->IsEnabled()) {
                leaves = true;
                continue;
            }
            top = std::min(top, row);
            bottom = std::max(bottom, row + 1);
            left = std::min(left, col);
            right = std::max(right, col + 1);
        }
    if (!leaves) {
        SetEnabled(false);
        return;
    }
    const Engine::Transform* parent = GetGameObject().GetTransform().Parent();
    if (top == INT_MAX) {
        _space = parent;
        _window = {};
        SetEnabled(true);
        return;
    }
    // A side is cut where the field's bounds stop inside the square; a
    // square crossing only a corner of a hole keeps every side.
    const bool cutTop = static_cast<float>(top) > pos.row + EDGE;
    const bool cutBottom = static_cast<float>(bottom) < pos.row + 1.0f - EDGE;
    const bool cutLeft = static_cast<float>(left) > pos.col + EDGE;
    const bool cutRight = static_cast<float>(right) < pos.col + 1.0f - EDGE;
    if (!cutTop && !cutBottom && !cutLeft && !cutRight) {
        SetEnabled(false);
        return;
    }
    constexpr float CELL = BoardView::CELL_SIZE;
    const float x0 = cutLeft ? static_cast<float>(left) * CELL : -OPEN;
    const float x1 = cutRight ? static_cast<float>(right) * CELL : OPEN;
    const float y1 = cutTop ? -static_cast<float>(top) * CELL : OPEN;
    const float y0 = cutBottom ? -static_cast<float>(bottom) * CELL : -OPEN;
    _space = parent;
    _window = {x0, y0, x1 - x0, y1 - y0};
    SetEnabled(true);
}

Engine::Rect TileFieldClip::LocalRect() const
{
    const Engine::Transform& display = GetGameObject().GetTransform();
    if (display.Parent() != _space || !_space)
        return {-OPEN, -OPEN, 2.0f * OPEN, 2.0f * OPEN};
    if (_window.width <= 0.0f || _window.height <= 0.0f)
        return {};
    // The window stays put in the parent's space while the display moves
    // and squeezes (a portal) under it.
    const Engine::Vector3 a = display.InverseTransformPoint(_space->TransformPoint({_window.x, _window.y, 0.0f}));
    const Engine::Vector3 b
        = display.InverseTransformPoint(_space->TransformPoint({_window.XMax(), _window.YMax(), 0.0f}));
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return {};
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

} // namespace Norvellan::Game
