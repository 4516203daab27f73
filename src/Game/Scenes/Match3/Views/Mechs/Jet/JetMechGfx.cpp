/*
 * Supplies the bee art from two pools, one of bee pictures and one of launch blasts, plus a single
 * sprite for tile variant pictures. PerformInit builds the pools, so it has to run before Populate
 * and the pooled getters, which use them unchecked. A bee comes out with its in-flight part
 * hidden, a blast comes out restarted.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechGfx.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

void JetMechGfx::PerformInit()
{
    _elementNewPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(ELEMENT_NEW), nullptr);
    _crossExplosionPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(EXPLOSION),
                                                                           EXPLOSION_DURATION, nullptr);
    _imageSprite = GetSprite(IMAGE);
}

void JetMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::JetMech>();
    // Without a jet mech in the round the pool still gets the extra bees; with 4 jet tiles it gets
    // 4 + 16 = 20.
    _elementNewPool->Populate((mech ? static_cast<int>(mech->Tiles.size()) : 0) + ELEMENT_EXTRA);
    _crossExplosionPool->Populate(EXPLOSION_COUNT);
}

Engine::GameObject* JetMechGfx::FlightPart(M3GfxAnimation& bee)
{
    Engine::GameObject& display = bee.Display()->GetGameObject();
    // Both levels are checked before going down, so a display without the nested child gives null,
    // which GetElementNew skips.
    if (display.ChildCount() == 0 || display.GetChildAt(0)->ChildCount() == 0)
        return nullptr;
    return display.GetChildAt(0)->GetChildAt(0);
}

M3GfxAnimation* JetMechGfx::GetElementNew(Engine::Transform* parentTransform)
{
    M3GfxAnimation* bee = _elementNewPool->GetInstance(parentTransform);
    // Hidden at each hand-out, so the state in which a pooled bee came back does not matter.
    if (Engine::GameObject* part = FlightPart(*bee))
        part->SetActive(false);
    return bee;
}

M3GfxAnimation* JetMechGfx::GetCrossExplosion(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_crossExplosionPool->GetInstance(parentTransform));
}

Engine::GameObject* JetMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                          Engine::Transform* parentTransform)
{
    return tileVariant.ParentMechId == Match3::MechId::JET ? CreateTileImage(_imageSprite, parentTransform) : nullptr;
}

} // namespace Norvellan::Game
