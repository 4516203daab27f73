/*
 * Supplies the colour boxes' body sprites by level and colour, and tints the particle burst of a
 * level-1 box by swapping the sprites in its texture sheet. PerformInit loads both sprite sets,
 * which the later lookups rely on, and Populate sizes the bursts by the number of boxes in the
 * round.
 */
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <string>

namespace Norvellan::Game {

void ColorBoxMechGfx::PerformInit()
{
    InitBoxArt();
    _boxBodySpritesByLevel[1] = GetColorSprites("box-1-");
    _boxBodySpritesByLevel[2] = GetColorSprites("box-2-");
    for (const int colorId : M3ColorSprites::COLOR_IDS)
        _boxFxSpritesByColorId[colorId] =
            GetMultiSprites("colorBox-ps-1hp-" + std::string(M3ColorSprites::NameOf(colorId)));
}

void ColorBoxMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    PopulateBursts(TileElementViews::CountInRound<Match3::ColorBoxMech>(
        levelRound, [](const Match3::ColorBoxMech& mech) { return mech.Boxes().size(); }));
}

std::shared_ptr<const Engine::Sprite> ColorBoxMechGfx::BodySprite(int level, int colorId) const
{
    // There are two body sets: levels below 2 use the first, and 2 and above use the second, so
    // level 3 looks like level 2.
    return _boxBodySpritesByLevel.at(level < 2 ? 1 : 2)[colorId];
}

M3GfxAnimation* ColorBoxMechGfx::GetParticleAnim(int boxLevel, int colorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* burst = BaseBoxMechGfx::GetParticleAnim(boxLevel, parentTransform);
    // Other levels keep the burst just as the base class gives it, whatever the colour.
    if (boxLevel != 1)
        return burst;
    Engine::GameObject& display = burst->Display()->GetGameObject();
    auto* particles = display.ChildCount() > 0 ? display.GetChildAt(0)->GetComponent<Engine::ParticleSystem>() : nullptr;
    const auto found = _boxFxSpritesByColorId.find(colorId);
    if (!particles || found == _boxFxSpritesByColorId.end())
        return burst;
    Engine::ParticleTextureSheet& sheet = particles->TextureSheetAnimation();
    for (int slot = 0; slot < FX_SPRITE_SLOTS && slot < static_cast<int>(found->second.size()); ++slot) {
        // Existing slots are overwritten and further ones appended: a sheet with one sprite and a
        // colour with two gets slot 0 replaced and slot 1 added, within FX_SPRITE_SLOTS.
        // Overwriting matters because a reused burst may still carry another colour's sprites.
        if (slot < sheet.SpriteCount())
            sheet.SetSprite(slot, found->second[static_cast<std::size_t>(slot)]);
        else
            sheet.AddSprite(found->second[static_cast<std::size_t>(slot)]);
    }
    return burst;
}

void ColorBoxMechGfx::SwitchSpriteContent(M3GfxAnimation& anim, int targetLevel, int colorId) const
{
    SwitchSprites(anim, targetLevel, BodySprite(targetLevel, colorId));
}

} // namespace Norvellan::Game
