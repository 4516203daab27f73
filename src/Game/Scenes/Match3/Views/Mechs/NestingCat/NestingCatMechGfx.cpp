/*
 * Supplies the pooled dolls and birth effects of the nesting cat mech, dressing each doll by
 * colour, order and seam. PerformInit has to run first, since it creates both pools and gets the
 * sprites that the other methods use; Populate then sizes the pools for the round. GetCat sends
 * each doll through DressCat before handing it out.
 */
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechGfx.h"

#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
// The doll's body (child 0 of the pivot) and its seam (child 1).
Engine::GameObject& NestingCatPart(const M3GfxAnimation& cat, std::size_t index)
{
    Engine::GameObject& display = cat.Display()->GetGameObject();
    Engine::GameObject* pivot = display.ChildCount() > 0 ? display.GetChildAt(0) : nullptr;
    // Index 1 needs two children under the pivot, so a prefab with the body alone throws once the
    // seam is asked for.
    if (!pivot || pivot->ChildCount() <= index)
        throw std::logic_error("'" + display.Name() + "' needs the body and the seam under its pivot");
    return *pivot->GetChildAt(index);
}
} // namespace

void NestingCatMechGfx::PerformInit()
{
    _catPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("NestingCat_Cat"), nullptr);
    _birthFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("NestingCat_BirthFx"),
                                                                    BIRTH_FX_DURATION, nullptr);
    _catSprites = GetColorSprites("nestingCat-");
}

void NestingCatMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::NestingCatMech>(
        levelRound, [](const Match3::NestingCatMech& mech) { return mech.Cats().size(); });
    // A negative count leaves both pools as they are; zero goes on and still asks for POOL_MARGIN
    // dolls.
    if (n < 0)
        return;
    // A birth shows the old doll opening while the new one comes.
    _catPool->Populate(2 * n + POOL_MARGIN);
    _birthFxPool->Populate(std::min(n, BIRTH_FX_POOL_SIZE));
}

float NestingCatMechGfx::OrderScale(int order)
{
    // A negative order counts as 0 and gives scale 1; each higher order takes off another
    // ORDER_SCALE_STEP until MIN_ORDER_SCALE is reached.
    return std::max(MIN_ORDER_SCALE, 1.0f - ORDER_SCALE_STEP * static_cast<float>(std::max(order, 0)));
}

std::shared_ptr<const Engine::Sprite> NestingCatMechGfx::CatSprite(int colorId) const
{
    return _catSprites[TileElementViews::ClampIndex(colorId, 1, 6, "nesting cat colour")];
}

void NestingCatMechGfx::DressCat(M3GfxAnimation& cat, int colorId, int order, bool withSeam) const
{
    NestingCatPart(cat, 0).GetComponent<Engine::SpriteRenderer>()->SetSprite(CatSprite(colorId));
    // Set for true and false alike, since a pooled doll may still carry the seam state of its last
    // use.
    NestingCatPart(cat, 1).SetActive(withSeam);
    const float scale = OrderScale(order);
    cat.Display()->SetLocalScale({scale, scale, 1.0f});
}

M3GfxAnimation* NestingCatMechGfx::GetCat(int colorId, int order, bool withSeam, Engine::Transform* parentTransform)
{
    M3GfxAnimation* cat = _catPool->GetInstance(parentTransform);
    DressCat(*cat, colorId, order, withSeam);
    return cat;
}

M3GfxAnimation* NestingCatMechGfx::GetBirthFx(Engine::Transform* parentTransform)
{
    return _birthFxPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
