#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxMechGfx.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The colour boxes' art: the box's body in each tile colour, the box's parts,
// and the level-1 burst dressed in pieces of the box's colour.
class ColorBoxMechGfx final : public BaseBoxMechGfx {
public:
    static constexpr int FX_SPRITE_SLOTS = 6;

    explicit ColorBoxMechGfx(M3Gfx& gfx) : BaseBoxMechGfx(gfx, Match3::MechId::COLOR_BOX) {}

    // At level 1 the burst's particles show the six pieces of the colour.
    M3GfxAnimation* GetParticleAnim(int boxLevel, int colorId, Engine::Transform* parentTransform);
    void SwitchSpriteContent(M3GfxAnimation& anim, int targetLevel, int colorId) const;
    std::shared_ptr<const Engine::Sprite> BodySprite(int level, int colorId) const;
    const std::vector<std::shared_ptr<const Engine::Sprite>>& FxSprites(int colorId) const
    {
        return _boxFxSpritesByColorId.at(colorId);
    }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::map<int, M3ColorSprites> _boxBodySpritesByLevel;
    std::map<int, std::vector<std::shared_ptr<const Engine::Sprite>>> _boxFxSpritesByColorId;
};

} // namespace Norvellan::Game
