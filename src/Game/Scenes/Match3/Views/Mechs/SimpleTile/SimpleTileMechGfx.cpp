/*
 * Loads the plain tiles' art once at init and hands it out by colour id. Elements have a pool per
 * colour, whose clones get their face in the pool's set-up callback; bursts share a single pool
 * and are dressed for their colour on each request. Instances go out under the parent the caller
 * names, and the caller plays them and gives them back with Release or PlayOnceAndRelease.
 */
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {
// Without a scene, a default-constructed ControlLibraryClient decides, so the art can be
// initialised outside a running scene.
bool EnlargedTiles()
{
    const Match3Scene* scene = Match3Scene::Instance();
    return scene ? scene->Control().m3EnlargedTilesEnabled : ControlLibraryClient().m3EnlargedTilesEnabled;
}

bool IsColorId(int colorId)
{
    const auto& ids = M3ColorSprites::COLOR_IDS;
    return std::find(ids.begin(), ids.end(), colorId) != ids.end();
}
} // namespace

void SimpleTileMechGfx::PerformInit()
{
    TileSprites = GetColorSprites(EnlargedTiles() ? "simpleTile-big-" : "simpleTile-");
    TileShadowSprites = GetColorSprites("simpleTile-shadow-");
    // Each callback captures its face now, so TileSprites has to be filled before this loop;
    // changing TileSprites later would not reach these pools.
    for (const int colorId : M3ColorSprites::COLOR_IDS)
        _elementPoolsByColorId[colorId] = std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("SimpleTile_Element"), [face = TileSprites[colorId]](Engine::GameObject& clone) {
                auto* renderer = clone.GetComponentInChildren<Engine::SpriteRenderer>(true);
                if (!renderer)
                    throw std::logic_error("'" + clone.Name() + "' has no sprite renderer for the tile's face");
                renderer->SetSprite(face);
            });
    _blowFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("SimpleTile_BlowFx"),
                                                                   BLOW_FX_DURATION, nullptr);
    for (const int colorId : M3ColorSprites::COLOR_IDS) {
        const std::string sheet = "simpleTile-ps-" + std::string(M3ColorSprites::NameOf(colorId));
        auto sprites = GetMultiSprites(sheet);
        // GetBlowFx indexes sprites 0 to 4 with no check of its own, so a sheet of 4 has to fail
        // here; a sheet of 7 passes and shows its first five.
        if (static_cast<int>(sprites.size()) < BLOW_FX_SHEET_FRAMES)
            throw std::runtime_error("the sheet '" + sheet + "' has " + std::to_string(sprites.size())
                                     + " sprites; a tile's burst shows " + std::to_string(BLOW_FX_SHEET_FRAMES));
        _psSpriteSetsByColorId[colorId] = std::move(sprites);
    }
}

void SimpleTileMechGfx::Populate(const QuillmereLevelRound&)
{
    for (auto& [colorId, pool] : _elementPoolsByColorId)
        pool->Populate(ELEMENT_POOL_SIZE);
}

M3GfxAnimation* SimpleTileMechGfx::GetElement(int colorId, Engine::Transform* parentTransform)
{
    return _elementPoolsByColorId.at(colorId)->GetInstance(parentTransform);
}

M3GfxAnimation* SimpleTileMechGfx::GetBlowFx(int colorId, Engine::Transform* parentTransform)
{
    // Looked up before the pool is touched: an unknown colour throws std::out_of_range while no
    // instance has been taken.
    const auto& sprites = _psSpriteSetsByColorId.at(colorId);
    M3GfxAnimation* fx = _blowFxPool->GetInstance(parentTransform);
    Engine::GameObject& object = fx->Display()->GetGameObject();
    auto* pieces = object.GetComponent<Engine::ParticleSystem>();
    auto* sparks = object.ChildCount() > 2 ? object.GetChildAt(2)->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (!pieces || !sparks)
        throw std::logic_error("'" + object.Name() + "' needs a particle system on itself and on its third child");
    // A reused burst may still carry another colour's pieces, so all the frames are overwritten
    // each time.
    for (int frame = 0; frame < BLOW_FX_SHEET_FRAMES; ++frame)
        pieces->TextureSheetAnimation().SetSprite(frame, sprites[static_cast<std::size_t>(frame)]);
    // One seed for both: the pieces and the sparks fly apart alike.
    const auto seed = static_cast<std::uint32_t>(M3RandomUtil::Range(1, std::numeric_limits<std::int32_t>::max()));
    pieces->Settings().seed = seed;
    sparks->Settings().seed = seed;
    return fx;
}

Engine::GameObject* SimpleTileMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                                 Engine::Transform* parentTransform)
{
    // The colour is checked before the sub id indexes the faces, so an unknown colour yields null
    // just as another mech's variant does.
    if (tileVariant.ParentMechId != Match3::MechId::SIMPLE_TILE || !IsColorId(tileVariant.SubId))
        return nullptr;
    return CreateTileImage(TileSprites[tileVariant.SubId], parentTransform);
}

} // namespace Norvellan::Game
