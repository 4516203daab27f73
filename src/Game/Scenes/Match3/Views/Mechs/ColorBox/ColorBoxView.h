#pragma once

#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxView.h"

namespace Norvellan::Game {

class ColorBoxMechGfx;

// A colour box: the colour it loaded with, dressed by its level.
class ColorBoxView final : public BaseBoxView {
public:
    // A colour id outside the tile colours is clamped to them and logged.
    ColorBoxView(ColorBoxMechGfx& gfx, Match3Core::GridCell pos, int colorId, Engine::Transform* layer);
    void SetLevel(int level) override;
    int ColorId() const { return _colorId; }

private:
    ColorBoxMechGfx& _gfx;
    const int _colorId;
};

} // namespace Norvellan::Game
