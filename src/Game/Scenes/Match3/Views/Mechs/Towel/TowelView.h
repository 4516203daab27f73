#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/Views/Mechs/Strip/StripView.h"

#include <memory>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Towel;
class TowelMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class GoalMechView;
class M3GfxAnimation;
class TowelMechGfx;

// One towel from its roll cell: the tail sits at the far end of a stretched
// middle strip, following the model's continuous length while it rolls up.
class TowelView final : public StripView {
public:
    static constexpr float CELL_SIZE = 1.12f;
    static constexpr float MIN_MID_WIDTH = 0.001f;
    static constexpr float FX_RELEASE_DELAY = 0.1f;

    TowelView(TowelMechGfx& gfx, const Match3::Towel& towel, const Match3::TowelMech& mech, Engine::Transform* layer,
              Engine::Transform* removalLayer);
    ~TowelView() override;

    void SetLength(float length) override;
    void Dispose();
    void StartReducing();
    void StopReducing();
    void ShowRemovalAndSelfDispose();

    bool IsDisposed() const { return _mainAnim == nullptr; }
    M3GfxAnimation* MainAnim() const { return _mainAnim; }
    M3GfxAnimation* Fx() const { return _fx; }
    M3GfxAnimation* Wrapper() const { return _wrapper; }
    Engine::Transform* EndTransform() const { return _endTransform; }
    // The middle strip's width and height in units.
    Engine::Vector2 MidSize() const { return _midSize; }

private:
    void OnWrapperOffAnimDone();
    void OnWrapperGoalOffAnimDone();
    void ReleaseFx();
    void ReleaseStoppedFx();

    TowelMechGfx* _gfx;
    const Match3::Towel* _towel;
    M3GfxAnimation* _mainAnim = nullptr;
    GoalMechView* _goalMechView = nullptr;
    const Match3::TowelMech* _mech;
    bool _isFlipped = false;
    Engine::Transform* _endTransform = nullptr;
    Engine::SpriteRenderer* _midSr = nullptr;
    Engine::Transform* _midTransform = nullptr;
    Engine::Vector2 _midSize{};
    // The strip sprite's own width, which its scale stretches to the set width.
    float _midSpriteWidth = 1.0f;
    M3GfxAnimation* _fx = nullptr;
    M3GfxAnimation* _wrapper = nullptr;
    // The effect of the last stop, released a moment later.
    M3GfxAnimation* _stoppedFx = nullptr;
    Engine::Transform* _removalLayer;
    // The timeline's steps run only while the view lives.
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
