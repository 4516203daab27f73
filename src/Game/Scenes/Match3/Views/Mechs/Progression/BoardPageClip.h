#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Render/RectClip.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// On the board's root while a board of pages plays: a page-sized window under
// the board camera, so the board outside the page in play is not drawn. Asked
// as the frame is drawn, it follows the camera through the page tour with no
// frame's lag. Where a side of the window is the field's own edge it reaches
// past it by the frame's margin, since the board's frame stands out there;
// a side nearing that edge reaches out by as much as the edge has closed in.
class BoardPageClip final : public Engine::RectClip {
public:
    static constexpr float FRAME_MARGIN = 1.12f;

    // The camera may be null (nothing is clipped then).
    void Setup(const Engine::Transform* boardCamera, Match3Core::GridRect page, Match3Core::GridRect boardArea);
    // The window in the board root's local space.
    Engine::Rect LocalRect() const override;

private:
    const Engine::Transform* _boardCamera = nullptr;
    Match3Core::GridRect _page;
    Match3Core::GridRect _boardArea;
};

} // namespace Norvellan::Game
