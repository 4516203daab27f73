#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <map>
#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The lianas' art in a blue set (variation 1) and a pink one (any other):
// the root of a flower with its swaying leaves, the big and the little
// flower of each level, the back leaf, the leaves, petals and end effects,
// and the vine between two flowers.
class LianaMechGfx final : public OptionalMechGfx {
public:
    static constexpr int BLUE_VARIATION = 1;
    static constexpr int MAX_LEVEL = 3;
    static constexpr float FX_DURATION = 1.0f;

    explicit LianaMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::LIANA) {}

    // A level outside 0 to 3 is clamped to them and logged.
    static int ShownLevel(int level);
    static bool IsBlue(int variation) { return variation == BLUE_VARIATION; }

    M3GfxAnimation* GetFlowerRootObject(int variation, Engine::Transform* parent);
    M3GfxAnimation* GetBigFlower(int hpCount, int variation, Engine::Transform* parent);
    M3GfxAnimation* GetLittleFlower(int hpCount, int variation, Engine::Transform* parent);
    M3GfxAnimation* GetLeaf(int variation, Engine::Transform* parent);
    M3GfxAnimation* GetLeavesFx(int variation, Engine::Transform* parent);
    M3GfxAnimation* GetFlowersFx(int variation, Engine::Transform* parent);
    M3GfxAnimation* GetEndFx(int variation, Engine::Transform* parent);
    M3GfxAnimation* GetVine(Engine::Transform* parent);

    const std::shared_ptr<const Engine::Sprite>& GoalSprite() const { return _goalSprite; }
    const ByAnimatorM3GfxAnimationPool& BigFlowerPool(int hpCount, int variation) const;
    const ByAnimatorM3GfxAnimationPool& LittleFlowerPool(int hpCount, int variation) const;
    const ByActivationM3GfxAnimationPool& LeavesFxPool(int variation) const;
    const ByActivationM3GfxAnimationPool& FlowersFxPool(int variation) const;
    const ByActivationM3GfxAnimationPool& EndFxPool(int variation) const;

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    using StatePool = std::unique_ptr<ByAnimatorM3GfxAnimationPool>;
    using ActivationPool = std::unique_ptr<ByActivationM3GfxAnimationPool>;

    StatePool MakeStatePool(const std::string& name) const;
    ActivationPool MakeActivationPool(const std::string& name) const;

    StatePool _blueRootObjectPool;
    StatePool _pinkRootObjectPool;
    std::map<int, StatePool> _bigPinkFlowerPoolByHp;
    std::map<int, StatePool> _bigBlueFlowerPoolByHp;
    std::map<int, StatePool> _littlePinkFlowerPoolByHp;
    std::map<int, StatePool> _littleBlueFlowerPoolByHp;
    StatePool _blueLeafPool;
    StatePool _pinkLeafPool;
    ActivationPool _blueLeavesFxPool;
    ActivationPool _pinkLeavesFxPool;
    ActivationPool _blueFlowersFxPool;
    ActivationPool _pinkFlowersFxPool;
    ActivationPool _blueOffFxPool;
    ActivationPool _pinkOffFxPool;
    StatePool _vinePool;
    std::shared_ptr<const Engine::Sprite> _goalSprite;
};

} // namespace Norvellan::Game
