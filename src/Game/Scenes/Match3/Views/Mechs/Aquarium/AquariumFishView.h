#pragma once

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class AquariumMechGfx;
class M3GfxAnimation;

// One of an aquarium's two fish: it idles, darts at a tap, and swims up to
// eat when food lands, eating longer the more food comes while it eats.
class AquariumFishView {
public:
    enum class EatState { None = 0, PreEat = 1, Eat = 2, PostEat = 3 };

    static constexpr float IDLE_MAX_SPEED_RATIO = 1.2f;
    static constexpr float CROSSFADE = 0.2f;
    static constexpr float TAP_DELAY = 0.06f;
    static constexpr float PRE_EAT_MAX_DELAY = 0.4f;
    static constexpr float EAT_MIN_SPEED = 0.65f;
    static constexpr int EXTRA_EAT_LOOPS = 3;
    static constexpr float REMOVAL_CROSSFADE = 0.45f;

    AquariumFishView(AquariumMechGfx& gfx, bool left, Engine::Transform* parent);
    ~AquariumFishView();
    AquariumFishView(const AquariumFishView&) = delete;
    AquariumFishView& operator=(const AquariumFishView&) = delete;

    void ShowTap();
    void GoToEat();
    void ShowRemoval();
    void Dispose();

    EatState CurrentEatState() const { return _currentEatState; }
    int EatLoopCount() const { return _eatLoopCount; }
    M3GfxAnimation* Anim() const { return _anim; }
    Engine::ParticleSystem* Bubbles() const { return _bubblesPs; }

private:
    void ReturnToIdle();
    void PlayEat();
    void OnEatDone();

    M3GfxAnimation* _anim = nullptr;
    Engine::ParticleSystem* _bubblesPs = nullptr;
    EatState _currentEatState = EatState::None;
    int _eatLoopCount = 0;
};

} // namespace Norvellan::Game
