#pragma once

#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxView.h"

namespace Norvellan::Game {

class BoxMechGfx;

// A plain box, dressed by its level.
class BoxView final : public BaseBoxView {
public:
    BoxView(BoxMechGfx& gfx, Match3Core::GridCell pos, Engine::Transform* layer);
    void SetLevel(int level) override;

private:
    BoxMechGfx& _gfx;
};

} // namespace Norvellan::Game
