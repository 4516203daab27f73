#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The robot art: the robot with its four faces and its charge sparks, the
// batteries by colour with their bursts, and the three road pieces (straight,
// bend, end) at rest and going off.
class RobotMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr float BATTERY_DESTROY_FX_DURATION = 0.7f;
    static constexpr float SPARKS_FX_DURATION = 1.25f;
    static constexpr int BATTERY_POOL_MARGIN = 5;
    static constexpr int SPARKS_POOL_SIZE = 5;
    static constexpr int ROAD_PIECE_COUNT = 3;

    // One road piece: its sprite for the resting piece and the pool of its
    // animated copy that plays "off".
    class RoadHelper {
    public:
        RoadHelper(const RobotMechGfx& parent, int roadNum);
        std::shared_ptr<const Engine::Sprite> sprite;
        std::unique_ptr<ByAnimatorM3GfxAnimationPool> animPool;
    };

    explicit RobotMechGfx(M3Gfx& gfx);
    ~RobotMechGfx() override;

    // The battery's content with the colour's sprite on its child 0.
    M3GfxAnimation* GetBatteryElement(int colorId, Engine::Transform* parent);
    M3GfxAnimation* GetBatteryDestroyFx(int colorId, Engine::Transform* parent);
    // The robot, its face sprite on child 0.
    M3GfxAnimation* GetRobotElement(Engine::Transform* parent);
    M3GfxAnimation* GetRobotSparksFx(Engine::Transform* parent);
    // index: the road piece less one (0 straight, 1 bend, 2 end).
    M3GfxAnimation* GetRoadElementAnim(int index, Engine::Transform* parent);
    std::shared_ptr<const Engine::Sprite> GetRoadElementSprite(int index) const;
    // A new one-sprite object, not pooled: the caller owns it.
    Engine::GameObject* InstantiateStaticRoadElement(Engine::Transform* parent) const;
    std::shared_ptr<const Engine::Sprite> GetBatterySprite(int colorId) const;

    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    const std::shared_ptr<const Engine::Sprite>& RobotOffSprite() const { return _robotOffSprite; }
    const std::shared_ptr<const Engine::Sprite>& RobotStandbySprite() const { return _robotStandbySprite; }
    const std::shared_ptr<const Engine::Sprite>& RobotWorkSprite() const { return _robotWorkSprite; }
    const std::shared_ptr<const Engine::Sprite>& RobotErrorSprite() const { return _robotErrorSprite; }
    const ByAnimatorM3GfxAnimationPool& BatteryElementPool() const { return *_batteryElementPool; }
    const ByActivationM3GfxAnimationPool& RobotSparksFxPool() const { return *_robotSparksFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _batteryElementPool;
    std::map<int, std::unique_ptr<ByActivationM3GfxAnimationPool>> _batteryDestroyFxPoolsByColorId;
    M3ColorSprites _batteryColorSprites;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _robotElementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _robotSparksFxPool;
    std::vector<RoadHelper> _roadHelpers;
    std::shared_ptr<const Engine::Sprite> _robotOffSprite;
    std::shared_ptr<const Engine::Sprite> _robotStandbySprite;
    std::shared_ptr<const Engine::Sprite> _robotWorkSprite;
    std::shared_ptr<const Engine::Sprite> _robotErrorSprite;
    const Engine::Prefab* _staticRoadElementPrefab = nullptr;
};

} // namespace Norvellan::Game
