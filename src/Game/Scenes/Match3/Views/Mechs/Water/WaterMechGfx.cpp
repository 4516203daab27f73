/*
 * Builds and hands out the water's art. Two TileHelper records, one for cans and one for sponges,
 * hold the sprites and pools of their kind, and Helper picks between them by water direction. The
 * constructor fills in their directions and names, PerformInit turns the names into prefab lookups
 * and pools, and Populate fills the pools for the level. Elements, bursts, goal effects and
 * bubbles come from pools, whereas the line and the fill are instantiated anew on each call.
 */
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechGfx.h"

#include "Assets/Assets.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterTile.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterLineController.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <cctype>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
// Joins the parts of a prefab name: "can" with "Element" gives "Water_CanElement". The name must
// have a first letter to capitalise. The cast to unsigned char is there because toupper is
// undefined for negative values.
std::string WaterGfxTemplateName(const std::string& coreName, const char* suffix)
{
    std::string capitalised = coreName;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    return "Water_" + capitalised + suffix;
}
} // namespace

// Names and directions are set here because InitHelper derives the sprite and prefab names from
// coreName, and Populate counts tiles by waterDir.
WaterMechGfx::WaterMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::WATER)
{
    _canTileHelper.waterDir = Match3Core::GridDir::UP;
    _canTileHelper.coreName = "can";
    _spongeTileHelper.waterDir = Match3Core::GridDir::DOWN;
    _spongeTileHelper.coreName = "sponge";
}

WaterMechGfx::~WaterMechGfx() = default;

const WaterMechGfx::TileHelper& WaterMechGfx::Helper(Match3Core::GridDir waterDir) const
{
    return waterDir == Match3Core::GridDir::DOWN ? _spongeTileHelper : _canTileHelper;
}

void WaterMechGfx::PerformInit()
{
    InitHelper(_canTileHelper);
    InitHelper(_spongeTileHelper);
    _waterBubblePool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Water_Bubble"),
                                                                        BUBBLE_DURATION, nullptr);
}

// Needs coreName to be set already. The effect prefabs have the colour's name at the end, after a
// base such as "Water_CanBlowFx-".
void WaterMechGfx::InitHelper(TileHelper& helper)
{
    helper.sprites = GetColorSprites(helper.coreName + "-");
    helper.elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(
        GetPrefabTemplate(WaterGfxTemplateName(helper.coreName, "Element")), nullptr);
    const std::string blowBase = WaterGfxTemplateName(helper.coreName, "BlowFx-");
    const std::string goalBase = WaterGfxTemplateName(helper.coreName, "GoalFx-");
    // Both maps get an entry for every id in COLOR_IDS, which the later lookups with at() depend
    // on.
    for (const int colorId : M3ColorSprites::COLOR_IDS) {
        const std::string colorName(M3ColorSprites::NameOf(colorId));
        helper.blowPoolsByColorId[colorId] = std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate(blowBase + colorName), FX_DURATION, nullptr);
        helper.goalEffectPoolsByColorId[colorId] = std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate(goalBase + colorName), FX_DURATION, nullptr);
    }
}

void WaterMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::WaterMech>();
    if (!mech)
        return;
    for (TileHelper* helper : {&_canTileHelper, &_spongeTileHelper}) {
        int tiles = 0;
        // Both sides are reduced to "is it DOWN" instead of comparing directions directly. A tile
        // with any direction other than DOWN is thus counted for the cans, the same choice Helper
        // makes when the element is requested.
        for (const Match3::WaterTile* tile : mech->Tiles())
            if ((tile->waterDir == Match3Core::GridDir::DOWN) == (helper->waterDir == Match3Core::GridDir::DOWN))
                ++tiles;
        // The margin comes on top of the tiles already on the board: 5 cans reserve 13 can
        // elements. The effect pools below have a fixed size that doesn't depend on the tile
        // count.
        helper->elementPool->Populate(tiles + ELEMENT_POOL_MARGIN);
        for (auto& [colorId, pool] : helper->blowPoolsByColorId)
            pool->Populate(FX_POOL_SIZE);
        for (auto& [colorId, pool] : helper->goalEffectPoolsByColorId)
            pool->Populate(FX_POOL_SIZE);
    }
}

M3GfxAnimation* WaterMechGfx::GetElement(Match3Core::GridDir waterDir, int colorId,
                                         Engine::Transform* parentTransform)
{
    TileHelper& helper = Helper(waterDir);
    M3GfxAnimation* element = helper.elementPool->GetInstance(parentTransform);
    Engine::GameObject& object = element->Display()->GetGameObject();
    // The coloured face is the renderer on the display's first child, not on the display itself. A
    // prefab built otherwise ends in the exception, which names the object.
    auto* face = object.ChildCount() ? object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!face)
        throw std::logic_error("'" + object.Name() + "' needs a sprite renderer on its first child");
    // Set on every request, since the pooled element may last have been used for another colour.
    face->SetSprite(helper.sprites[colorId]);
    return element;
}

M3GfxAnimation* WaterMechGfx::GetExplosion(Match3Core::GridDir waterDir, int colorId,
                                           Engine::Transform* parentTransform)
{
    // A colour id outside COLOR_IDS has no pool, and at() throws std::out_of_range for it.
    // GetGoalEffect behaves the same way.
    return Helper(waterDir).blowPoolsByColorId.at(colorId)->GetInstance(parentTransform);
}

M3GfxAnimation* WaterMechGfx::GetGoalEffect(Match3Core::GridDir waterDir, int colorId,
                                            Engine::Transform* parentTransform)
{
    return Helper(waterDir).goalEffectPoolsByColorId.at(colorId)->GetInstance(parentTransform);
}

std::shared_ptr<const Engine::Sprite> WaterMechGfx::GetSprite(Match3Core::GridDir waterDir, int colorId) const
{
    return Helper(waterDir).sprites[colorId];
}

M3GfxAnimation* WaterMechGfx::GetWaterBubble(Engine::Transform* parentTransform)
{
    return _waterBubblePool->GetInstance(parentTransform);
}

Engine::GameObject* WaterMechGfx::CreateWaterLine(Engine::Transform* parentTransform)
{
    Engine::Assets& assets = Gfx().Assets();
    Engine::GameObject* line = assets.Instantiate(GetPrefab("Water_Line"), parentTransform);
    // The controller is added in code and given its parts straight away. Setup also puts the
    // resting material on the line, so it looks still until the first Play.
    auto* controller = line->AddComponent<WaterLineController>();
    controller->Setup(line->FindInChildren("up", true), assets.GetMaterial("Water_LineActive"),
                      assets.GetMaterial("Water_LinePeace"), line->GetComponent<Engine::SpriteRenderer>());
    return line;
}

Engine::GameObject* WaterMechGfx::CreateWaterFill(Engine::Transform* parentTransform)
{
    return Gfx().Assets().Instantiate(GetPrefab("Water_Fill"), parentTransform);
}

Engine::GameObject* WaterMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                            Engine::Transform* parentTransform)
{
    // Variants of other mechs get null, and so do water variants before initialisation, when there
    // are no sprites to show yet.
    if (tileVariant.ParentMechId != Match3::MechId::WATER || !IsInitialized())
        return nullptr;
    // With the offset of 6, sub id 2 is a can of colour 2, 6 is still a can, and 8 is a sponge of
    // colour 8 - 6 = 2.
    const bool sponge = tileVariant.SubId > SPONGE_SUB_ID_OFFSET;
    const int colorId = sponge ? tileVariant.SubId - SPONGE_SUB_ID_OFFSET : tileVariant.SubId;
    return CreateTileImage(GetSprite(sponge ? Match3Core::GridDir::DOWN : Match3Core::GridDir::UP, colorId),
                           parentTransform);
}

} // namespace Norvellan::Game
