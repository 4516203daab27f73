#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"
#include "Tween/Tween.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Norvellan::Match3 {
class Aquarium;
}

namespace Norvellan::Game {

class AquariumMechView;
class M3GfxAnimation;

// One portion of fish food on its way to an aquarium: it swings along a
// curve, hops up over the tank and crumbles into the water, where the fish
// come to eat. Its visible flight ends a second before the model's.
class FishFoodFlyView final : public IM3Poolable {
public:
    static constexpr float JUMP_TWEEN_TIME = 0.6f;
    static constexpr float FISH_FOOD_ABOVE_AQUARIUM_DIST = 1.4f;
    static constexpr float MODEL_TAIL = 1.0f;

    // duration in seconds.
    void Load(M3GfxAnimation& fishFoodAnim, const Match3::Aquarium& aquarium, float duration,
              AquariumMechView& mechView);

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    void ClearForPool() override;
    // Throws std::logic_error "illegal dispose call!" outside the pool-wide disposal.
    void Dispose() override;
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;
    std::string ToString() const override { return "FishFoodFlyView"; }

    M3GfxAnimation* FishFoodAnim() const { return _fishFoodAnim; }
    Engine::GameObject* Wrapper() const { return _wrapper; }
    float DeliveryTweenDuration() const { return _deliveryTweenDuration; }
    float JumpCoef() const { return _jumpCoef; }
    Engine::Vector3 WrapperTargetPos() const { return _wrapperTargetPos; }

private:
    void StartDeliveryTween();
    void StartJumpTween();
    void StartJumpTweenPhase2();
    void ShowCrumble();
    void KillTweens();

    M3GfxAnimation* _fishFoodAnim = nullptr;
    const Match3::Aquarium* _targetAquarium = nullptr;
    float _deliveryTweenDuration = 0.0f;
    Engine::Vector3 _wrapperStartPos;
    Engine::Vector3 _wrapperTargetPos;
    Engine::TweenPtr _deliveryTween;
    Engine::GameObject* _wrapper = nullptr;
    Engine::TweenPtr _jumpTween;
    float _jumpCoef = 1.0f;
    AquariumMechView* _mechView = nullptr;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

class FishFoodFlyViewPool final : public M3Pool<FishFoodFlyView> {};

} // namespace Norvellan::Game
