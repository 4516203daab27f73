#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

#include <memory>
#include <optional>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class Popcorn;
}

namespace Norvellan::Game {

class M3GfxAnimation;
class M3GfxParticleSystem;
class PopcornMechGfx;

// One popcorn: the pack of its level, which a lost level swaps for the next
// one down; a level-1 pack smokes and sways while it idles.
class PopcornView final : public IBlockerConveyorRider,
                          public IdleEventGenerator::IIdleEventHandler,
                          public IdleEventGenerator::IIdleEventHooker {
public:
    static constexpr float TRANSFORM_FX_DELAY = 0.27f;
    // The model's blow lands 500 ms after the destroy.
    static constexpr float BLOW_FX_DELAY = 0.5f;
    static constexpr float HIGHLIGHT_DELAY = 0.4f;
    static constexpr float SMOKE_RELEASE_DELAY = 0.25f;

    PopcornView(PopcornMechGfx& gfx, const Match3::Popcorn& popcorn, Engine::Transform* layer);
    ~PopcornView() override;
    PopcornView(const PopcornView&) = delete;
    PopcornView& operator=(const PopcornView&) = delete;

    void HandleIdleEvent() override;
    bool HookIdleEventGeneratorActivation() override;
    bool HookIdleEventGeneratorDeactivation() override;

    void ShowTap();
    void ShowLevelChange();
    void ShowDestroy();
    void UpdatePosition();
    void MoveToPos(Match3Core::GridCell newPos, float duration) override;
    void MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                float duration) override;
    void AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos) override;
    void Dispose();

    // None once the destroy has started.
    M3GfxAnimation* Pack() const { return _object ? _object->Element() : nullptr; }
    int ShownLevel() const { return _animLevel; }
    const M3GfxParticleSystem* Smoke() const { return _smokePs; }
    const IdleEventGenerator* Idle() const { return _idleEventGenerator.get(); }
    const TileViewPulsator* Pulsator() const { return _object ? _object->Pulsator() : nullptr; }

private:
    void ForceToLevel1();
    // The pack plays "off" on the explosion layer and goes back to its pool.
    static void PeelOff(M3GfxAnimation& pack);
    void SetPack(M3GfxAnimation* pack);
    void ActivateIdle(M3GfxAnimation& anim);

    PopcornMechGfx& _gfx;
    const Match3::Popcorn* _popcorn;
    Engine::Transform* _layer;
    int _animLevel = 0;
    std::unique_ptr<IdleEventGenerator> _idleEventGenerator;
    M3GfxParticleSystem* _smokePs = nullptr;
    std::optional<BlockerObjectView> _object;
};

} // namespace Norvellan::Game
