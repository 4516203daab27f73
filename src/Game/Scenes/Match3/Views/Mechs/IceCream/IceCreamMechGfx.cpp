/*
 * Takes ice-cream animations out of pools and dresses them for the caller: colour sprites on the
 * cups and scoops, a draw order on the stand. PerformInit builds the pools and loads the colour
 * sets, so it has to run before Populate and the getters, which rely on both. The melting pools
 * are filled ahead for a round.
 */
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechGfx.h"

#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SortingGroup.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
// Throws when the child at this index is missing or has no SpriteRenderer, so a prefab of the
// wrong shape stops with its name and the index instead of failing on a null pointer.
Engine::SpriteRenderer& IceCreamGfxChildRenderer(const M3GfxAnimation& anim, std::size_t index)
{
    Engine::GameObject& display = anim.Display()->GetGameObject();
    Engine::GameObject* child = display.ChildCount() > index ? display.GetChildAt(index) : nullptr;
    auto* renderer = child ? child->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer)
        throw std::logic_error("'" + display.Name() + "' needs a sprite on its child " + std::to_string(index));
    return *renderer;
}

// The cup, cup front and scoop lookups go through this check with the bounds 1 and 6 before they
// index a colour set.
int IceCreamGfxColor(int colorId)
{
    return TileElementViews::ClampIndex(colorId, 1, 6, "ice cream colour");
}
} // namespace

void IceCreamMechGfx::PerformInit()
{
    _standPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("IceCream_Stand"), nullptr);
    _cupPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("IceCream_Cup"), nullptr);
    _icePool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("IceCream_Ice"), nullptr);
    _meltingIcePool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("IceCream_MeltingIce"), nullptr);
    _meltingIceFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("IceCream_MeltingFx"),
                                                                         MELTING_FX_DURATION, nullptr);
    _cupColorSprites = GetColorSprites("ice-cream-cup-");
    _cupFrontColorSprites = GetColorSprites("ice-cream-cup-front-");
    _iceColorSprites = GetColorSprites("ice-cream-ice-");
}

void IceCreamMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // A negative count skips the filling. The count does not set the size: both melting pools get
    // MELTING_POOL_SIZE, 10, whatever the number of stands.
    if (TileElementViews::CountInRound<Match3::IceCreamMech>(
            levelRound, [](const Match3::IceCreamMech& mech) { return mech.Stands().size(); })
        < 0)
        return;
    _meltingIcePool->Populate(MELTING_POOL_SIZE);
    _meltingIceFxPool->Populate(MELTING_POOL_SIZE);
}

M3GfxAnimation* IceCreamMechGfx::GetStand(Engine::Transform* parent)
{
    M3GfxAnimation* stand = _standPool->GetInstance(parent);
    Engine::GameObject& object = stand->Display()->GetGameObject();
    auto* group = object.GetComponent<Engine::SortingGroup>();
    // A pooled stand may still carry the group added on an earlier use, so one is added only when
    // none is found.
    if (!group)
        group = object.AddComponent<Engine::SortingGroup>();
    group->SetSortingOrder(STAND_SORTING_ORDER);
    return stand;
}

M3GfxAnimation* IceCreamMechGfx::GetCup(int colorId, Engine::Transform* parent)
{
    M3GfxAnimation* cup = _cupPool->GetInstance(parent);
    // Instances are reused across colours, so both sprites are set at every take; otherwise a cup
    // could show its last colour.
    IceCreamGfxChildRenderer(*cup, 0).SetSprite(_cupColorSprites[IceCreamGfxColor(colorId)]);
    IceCreamGfxChildRenderer(*cup, 1).SetSprite(_cupFrontColorSprites[IceCreamGfxColor(colorId)]);
    return cup;
}

M3GfxAnimation* IceCreamMechGfx::GetIce(int colorId, Engine::Transform* parent)
{
    M3GfxAnimation* ice = _icePool->GetInstance(parent);
    IceCreamGfxChildRenderer(*ice, 0).SetSprite(GetIceSprite(colorId));
    return ice;
}

M3GfxAnimation* IceCreamMechGfx::GetMeltingIce(int colorId, Engine::Transform* parent)
{
    M3GfxAnimation* ice = _meltingIcePool->GetInstance(parent);
    // Uses the same sprite set as GetIce, so the melting scoop matches the one it replaces.
    IceCreamGfxChildRenderer(*ice, 0).SetSprite(GetIceSprite(colorId));
    return ice;
}

M3GfxAnimation* IceCreamMechGfx::GetMeltingIceFx(Engine::Transform* parent)
{
    return _meltingIceFxPool->GetInstance(parent);
}

std::shared_ptr<const Engine::Sprite> IceCreamMechGfx::GetIceSprite(int colorId) const
{
    return _iceColorSprites[IceCreamGfxColor(colorId)];
}

} // namespace Norvellan::Game
