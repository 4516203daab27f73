/*
 * Builds and hands out the kite art: kites dressed in a body sprite by colour, landing effects and
 * generator marks, each kind from its own pool. PerformInit has to run first, because it loads the
 * sprite sets and creates the pools that Populate and the getters use unchecked.
 */
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteMechGfx.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Game {

KiteMechGfx::KiteMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::KITE) {}

void KiteMechGfx::PerformInit()
{
    _kiteBodySprites = GetColorSprites("kite-body-");
    KiteSprites = GetColorSprites("kite-");
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Kite_Element"), nullptr);
    _landFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Kite_LandFx"),
                                                                   LAND_FX_DURATION, nullptr);
    _generatorFxPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Kite_GeneratorFx"), nullptr);
}

void KiteMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::KiteMech>();
    // Without a kite mech there is nothing to count, so no pool is filled.
    if (!mech)
        return;
    // With 8 kites and 9 generators this asks for 13 kites, 13 landing effects and, because of the
    // cap, 5 marks.
    const int kites = static_cast<int>(mech->Kites().size());
    _elementPool->Populate(kites + POOL_MARGIN);
    _landFxPool->Populate(kites + POOL_MARGIN);
    _generatorFxPool->Populate(std::min(static_cast<int>(mech->Generators().size()), MAX_GENERATOR_FX));
}

M3GfxAnimation* KiteMechGfx::GetElement(int colorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* kite = _elementPool->GetInstance(parentTransform);
    Engine::GameObject& object = kite->Display()->GetGameObject();
    // The colour sits on the display's first child; a prefab without a renderer there throws with
    // the object's name instead of yielding an uncoloured kite.
    auto* body = object.ChildCount() ? object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!body)
        throw std::logic_error("'" + object.Name() + "' needs a sprite renderer on its first child");
    // Set at each hand-out, since a pooled kite may still wear the colour of its last use.
    body->SetSprite(_kiteBodySprites[colorId]);
    return kite;
}

M3GfxAnimation* KiteMechGfx::GetLandFx(Engine::Transform* parentTransform)
{
    return _landFxPool->GetInstance(parentTransform);
}

M3GfxImage* KiteMechGfx::GetGeneratorFx(Engine::Transform* parentTransform)
{
    return _generatorFxPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
