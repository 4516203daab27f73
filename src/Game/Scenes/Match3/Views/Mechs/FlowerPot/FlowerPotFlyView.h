#pragma once

#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Shelf.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"
#include "Tween/Ease.h"
#include "Tween/Tween.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// A hit pot on its way to its shelf slot: it swings along a curve that bows
// to one side and ends with a hop that shrinks it into the slot, where the
// shelf's flower takes over at the model's landing.
class FlowerPotFlyView final : public IM3Poolable {
public:
    static constexpr float JUMP_TWEEN_TIME = 0.6f;
    static constexpr float JUMP_HEIGHT = 2.1f;
    static constexpr float JUMP_RISE_PART = 0.6f;
    static constexpr float JUMP_END_SCALE = 0.6f;
    // Sideways flights bow up to this angle, reached at 8 cells or more.
    static constexpr float SIDE_MAX_ANGLE = 45.0f;
    static constexpr float SIDE_FULL_ANGLE_MAGNITUDE = 2.9866667f;
    static constexpr float VERTICAL_ANGLE = 135.0f;
    static constexpr float DOWN_MAGNITUDE = 4.48f;

    // duration in seconds; the fly view owns the pot from now on.
    void Load(M3GfxAnimation& potAnim, const Match3::Shelf::Slot& targetSlot, float duration);

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    void ClearForPool() override;
    void Dispose() override { ClearForPool(); }
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;
    std::string ToString() const override { return "FlowerPotFlyView"; }

    M3GfxAnimation* PotAnim() const { return _potAnim; }
    const Match3::Shelf::Slot* TargetSlot() const { return _targetSlot; }
    Engine::GameObject* Wrapper() const { return _wrapper; }
    float Duration() const { return _duration; }
    float JumpCoef() const { return _jumpCoef; }
    Engine::EEase DeliveryEase() const { return _deliveryEase; }
    Engine::Vector3 WrapperStartPos() const { return _wrapperStartPos; }
    Engine::Vector3 WrapperTargetPos() const { return _wrapperTargetPos; }
    // The curve: its end, then its two control points.
    const std::array<Engine::Vector3, 3>& CurvePath() const { return _bPath; }

private:
    void StartDeliveryTween();
    void CreateDeliveryTween(Engine::Vector3 normVector, float angle1, float magnitude1, float angle2,
                             float magnitude2, Engine::EEase ease, float jumpCoef);
    void StartJumpTween();
    void StartJumpTweenPhase2();

    M3GfxAnimation* _potAnim = nullptr;
    const Match3::Shelf::Slot* _targetSlot = nullptr;
    float _duration = 0.0f;
    Engine::Vector3 _wrapperStartPos;
    Engine::Vector3 _wrapperTargetPos;
    Engine::TweenPtr _deliveryTween;
    Engine::GameObject* _wrapper = nullptr;
    Engine::TweenPtr _jumpTween;
    Engine::TweenPtr _scaleTween;
    float _jumpCoef = 1.0f;
    Engine::EEase _deliveryEase = Engine::EEase::InOutQuad;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
    // The curve's scratch, each fly view its own so no flight sees another's.
    std::array<Engine::Vector3, 3> _bPath;
};

class FlowerPotFlyViewPool final : public M3Pool<FlowerPotFlyView> {};

} // namespace Norvellan::Game
