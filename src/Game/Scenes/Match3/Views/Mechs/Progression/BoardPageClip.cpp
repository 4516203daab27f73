#include "Game/Scenes/Match3/Views/Mechs/Progression/BoardPageClip.h"

#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

void BoardPageClip::Setup(const Engine::Transform* boardCamera, Match3Core::GridRect page,
                          Match3Core::GridRect boardArea)
{
    _boardCamera = boardCamera;
    _page = page;
    _boardArea = boardArea;
}

Engine::Rect BoardPageClip::LocalRect() const
{
    // Unset, the window hides everything: a half-made clip must not show
    // other pages.
    if (!_boardCamera || _page.rowCount <= 0 || _page.colCount <= 0)
        return {};
    // The camera sits on the page's centre plus the scene's board offsets.
    const Engine::Vector3 camera = _boardCamera->Position();
    const Engine::Vector3 centre = GetGameObject().GetTransform().InverseTransformPoint(
        Engine::Vector3{camera.x, camera.y, 0.0f} - Match3SceneSizeHelper::BoardCameraOffset());
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y))
        return {};
    const float cell = BoardView::CELL_SIZE;
    const float halfWidth = static_cast<float>(_page.colCount) * cell * 0.5f;
    const float halfHeight = static_cast<float>(_page.rowCount) * cell * 0.5f;
    float left = centre.x - halfWidth;
    float right = centre.x + halfWidth;
    float top = centre.y + halfHeight;
    float bottom = centre.y - halfHeight;
    // A side on the field's edge reaches past it by the frame's margin; a side
    // the edge comes within the margin of reaches out by what the edge has
    // come, so a page move slides the frame in and out with the board instead
    // of showing or cutting it at once.
    const auto reach = [](float toEdge) { return std::clamp(FRAME_MARGIN - toEdge, 0.0f, FRAME_MARGIN); };
    left -= reach(left - static_cast<float>(_boardArea.col) * cell);
    right += reach(static_cast<float>(_boardArea.col + _boardArea.colCount) * cell - right);
    top += reach(-static_cast<float>(_boardArea.row) * cell - top);
    bottom -= reach(bottom + static_cast<float>(_boardArea.row + _boardArea.rowCount) * cell);
    return {left, bottom, right - left, top - bottom};
}

} // namespace Norvellan::Game
