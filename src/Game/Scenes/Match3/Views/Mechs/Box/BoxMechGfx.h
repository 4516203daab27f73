#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxMechGfx.h"

#include <map>
#include <memory>

namespace Norvellan::Game {

// The boxes' art: a bare box at level 1, a taped one from level 2, tied with
// rope at 4 and sealed at 5.
class BoxMechGfx final : public BaseBoxMechGfx {
public:
    explicit BoxMechGfx(M3Gfx& gfx) : BaseBoxMechGfx(gfx, Match3::MechId::BOX) {}

    void SwitchSpriteContent(M3GfxAnimation& anim, int targetLevel) const;
    const std::shared_ptr<const Engine::Sprite>& BodySprite(int level) const
    {
        return _boxBodySpritesByLevel.at(level < 2 ? 1 : 2);
    }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::map<int, std::shared_ptr<const Engine::Sprite>> _boxBodySpritesByLevel;
};

} // namespace Norvellan::Game
