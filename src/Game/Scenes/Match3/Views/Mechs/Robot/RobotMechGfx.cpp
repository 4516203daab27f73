/*
 * Supplies the graphics of the robot mech: batteries, the robot, road pieces and their effects.
 * PerformInit loads sprites and builds the pools, and the getters and Populate rely on it having
 * run; TryCreateTileVariantImage checks for that itself. Animated objects come from pools and go
 * under the parent given by the caller, while static road pieces are instantiated afresh.
 * Batteries share one pool and get their colour as a sprite, but the destroy effects have a pool
 * for each colour.
 */
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechGfx.h"

#include "Assets/Assets.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {
Engine::SpriteRenderer& RobotGfxFaceRenderer(const M3GfxAnimation& anim)
{
    // The sprite to recolour is expected on the first child, not on the object itself. A prefab
    // built otherwise throws here, with its name in the message.
    Engine::GameObject& object = anim.Display()->GetGameObject();
    auto* face = object.ChildCount() ? object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!face)
        throw std::logic_error("'" + object.Name() + "' needs a sprite renderer on its first child");
    return *face;
}

int RobotGfxColor(int colorId)
{
    // Colour ids count from 1, unlike road indices, which count from 0.
    return TileElementViews::ClampIndex(colorId, 1, 6, "battery colour");
}

int RobotGfxRoadIndex(int index)
{
    return TileElementViews::ClampIndex(index, 0, RobotMechGfx::ROAD_PIECE_COUNT - 1, "robot road piece");
}
} // namespace

// Pairs the still sprite of a road piece with the pool of its animated form; both asset names end
// in the same number.
RobotMechGfx::RoadHelper::RoadHelper(const RobotMechGfx& parent, int roadNum)
    : sprite(parent.GetSprite("robot-road-" + std::to_string(roadNum))),
      animPool(std::make_unique<ByAnimatorM3GfxAnimationPool>(
          parent.GetPrefabTemplate("Robot_Road" + std::to_string(roadNum)), nullptr))
{
}

RobotMechGfx::RobotMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::ROBOT) {}

RobotMechGfx::~RobotMechGfx() = default;

void RobotMechGfx::PerformInit()
{
    _batteryElementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Robot_BatteryElement"),
                                                                         nullptr);
    // Each colour has its own effect prefab, so the colour is chosen by picking a pool and not by
    // changing a sprite.
    for (const int colorId : M3ColorSprites::COLOR_IDS)
        _batteryDestroyFxPoolsByColorId[colorId] = std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate("Robot_BatteryBlowFx" + std::to_string(colorId)), BATTERY_DESTROY_FX_DURATION, nullptr);
    _batteryColorSprites = GetColorSprites("battery-");
    _robotElementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Robot_Element"), nullptr);
    _robotSparksFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Robot_SparksFx"),
                                                                          SPARKS_FX_DURATION, nullptr);
    // Emptied first so that a repeated init does not append a second set. Asset numbers start at 1
    // and positions at 0, so index 0 gives "robot-road-1" and "Robot_Road1".
    _roadHelpers.clear();
    for (int roadNum = 1; roadNum <= ROAD_PIECE_COUNT; ++roadNum)
        _roadHelpers.emplace_back(*this, roadNum);
    _robotOffSprite = GetSprite("robot-off");
    _robotStandbySprite = GetSprite("robot-standby");
    _robotWorkSprite = GetSprite("robot-work");
    _robotErrorSprite = GetSprite("robot-error");
    // Kept as a pointer to the prefab, from which InstantiateStaticRoadElement makes its copies.
    // Its number 0 lies outside the numbered pieces loaded above.
    _staticRoadElementPrefab = &GetPrefab("Robot_Road0");
}

void RobotMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int batteries = TileElementViews::CountInRound<Match3::RobotMech>(
        levelRound, [](const Match3::RobotMech& mech) { return mech.Batteries().size(); });
    // A negative count skips the warm-up. Zero does not: a round with no batteries yet still gets
    // the margin, and one with 5 gets 5 more than the margin.
    if (batteries < 0)
        return;
    _batteryElementPool->Populate(batteries + BATTERY_POOL_MARGIN);
    _robotSparksFxPool->Populate(SPARKS_POOL_SIZE);
}

M3GfxAnimation* RobotMechGfx::GetBatteryElement(int colorId, Engine::Transform* parent)
{
    M3GfxAnimation* battery = _batteryElementPool->GetInstance(parent);
    // Set on every take, because the pool is shared by all colours and a reused battery may still
    // wear the sprite of its last use.
    RobotGfxFaceRenderer(*battery).SetSprite(GetBatterySprite(colorId));
    return battery;
}

M3GfxAnimation* RobotMechGfx::GetBatteryDestroyFx(int colorId, Engine::Transform* parent)
{
    return _batteryDestroyFxPoolsByColorId.at(RobotGfxColor(colorId))->GetInstance(parent);
}

M3GfxAnimation* RobotMechGfx::GetRobotElement(Engine::Transform* parent)
{
    M3GfxAnimation* robot = _robotElementPool->GetInstance(parent);
    // Called for its check alone: a robot prefab without a renderer on its first child throws here
    // and not at a later sprite change.
    RobotGfxFaceRenderer(*robot);
    return robot;
}

M3GfxAnimation* RobotMechGfx::GetRobotSparksFx(Engine::Transform* parent)
{
    return _robotSparksFxPool->GetInstance(parent);
}

M3GfxAnimation* RobotMechGfx::GetRoadElementAnim(int index, Engine::Transform* parent)
{
    // The index is a 0-based position among the road pieces and passes the range helper before it
    // reaches the vector.
    return _roadHelpers[static_cast<std::size_t>(RobotGfxRoadIndex(index))].animPool->GetInstance(parent);
}

std::shared_ptr<const Engine::Sprite> RobotMechGfx::GetRoadElementSprite(int index) const
{
    return _roadHelpers[static_cast<std::size_t>(RobotGfxRoadIndex(index))].sprite;
}

Engine::GameObject* RobotMechGfx::InstantiateStaticRoadElement(Engine::Transform* parent) const
{
    // Not pooled: each call makes a new object under the parent.
    return Gfx().Assets().Instantiate(*_staticRoadElementPrefab, parent);
}

std::shared_ptr<const Engine::Sprite> RobotMechGfx::GetBatterySprite(int colorId) const
{
    return _batteryColorSprites[RobotGfxColor(colorId)];
}

Engine::GameObject* RobotMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                            Engine::Transform* parentTransform)
{
    // Null tells the caller that the variant belongs to another mech or that these graphics are
    // not initialized. The second test also guards the sprites read below, which PerformInit
    // loads.
    if (tileVariant.ParentMechId != Match3::MechId::ROBOT || !IsInitialized())
        return nullptr;
    // For this mech the variant's SubId is used as the battery's colour id.
    return CreateTileImage(GetBatterySprite(tileVariant.SubId), parentTransform);
}

} // namespace Norvellan::Game
