#pragma once

#include "Core/Rect.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Render/RectClip.h"

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class BoardMech;
}

namespace Norvellan::Game {

// On a tile view's display: while the tile's cell square reaches out of the
// board's enabled cells (a tile coming in from a generator, or through a
// portal's gap), the part outside is not drawn, so the tile comes out from
// behind the field's edge instead of over the frame. Only the sides that
// leave the field are cut: the tile's bounce and any art past its square stay
// whole elsewhere. A square wholly outside the field is not drawn at all.
class TileFieldClip final : public Engine::RectClip {
public:
    // Far enough for "no edge" on any screen, near enough that a rectangle
    // from it to a cell's edge keeps that edge to a ten-thousandth.
    static constexpr float OPEN = 1000.0f;

    // The tile's square at pos (a possibly fractional cell position in the
    // display's parent space, as the view places it); turns the clip off
    // while the square lies in the field, or without a board.
    void Follow(const Match3::BoardMech* board, Match3Core::GridPoint pos);
    // The window in the display's parent space (open sides at OPEN); empty
    // for a square wholly outside the field.
    const Engine::Rect& FieldWindow() const { return _window; }
    // Open once the display has moved to another parent (a tile taken off
    // for a flight): the window holds only where the view placed the tile.
    Engine::Rect LocalRect() const override;

private:
    Engine::Rect _window;
    const Engine::Transform* _space = nullptr;
};

} // namespace Norvellan::Game
