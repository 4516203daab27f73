/*
 * Loads the bulb stands' sprites and prefabs into pools and hands out stand pieces dressed with
 * the right back. Initialisation creates the pools, so it has to run before the pools are filled
 * for a round or a piece is requested. The pools are filled by what the round's stands hold.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechGfx.h"

#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

void BulbMechGfx::PerformInit()
{
    _standBackSprites = GetSprites("bulb-stand-back-", 0, STAND_SPRITE_COUNT - 1, false);
    _standElementPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Bulb_StandElement"), nullptr);
    _shineFxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Bulb_Shine"), nullptr);
    _flyLightPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Bulb_FlyLight"), nullptr);
}

void BulbMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::BulbMech>();
    if (!mech)
        return;
    int slots = 0;
    int dark = 0;
    for (const Match3::BulbStand* stand : mech->Stands())
        for (const auto& slot : stand->Slots()) {
            ++slots;
            // Only a dark bulb can still send a light, so lit ones are left out of this count.
            dark += slot->LightIsOn() ? 0 : 1;
        }
    // With 12 slots of which 4 are dark, this prepares 10 shines, held down by the cap, and 4
    // lights.
    _shineFxPool->Populate(std::min(slots, POOL_CAP));
    if (mech->MainGoal())
        _flyLightPool->Populate(std::min(dark, POOL_CAP));
}

M3GfxAnimation* BulbMechGfx::GetStandElement(int index, Engine::Transform* parentTransform)
{
    // Looked up before the pool is asked, so a bad index throws without a piece having been taken.
    const std::shared_ptr<const Engine::Sprite>& sprite = _standBackSprites.at(static_cast<std::size_t>(index));
    M3GfxAnimation* piece = _standElementPool->GetInstance(parentTransform);
    Engine::Transform* display = piece->Display();
    // The back is drawn by the first child; a piece without that child or its renderer is returned
    // with its sprite unchanged.
    if (display->ChildCount() > 0)
        if (auto* renderer = display->GetChild(0)->GetGameObject().GetComponent<Engine::SpriteRenderer>())
            renderer->SetSprite(sprite);
    return piece;
}

} // namespace Norvellan::Game
