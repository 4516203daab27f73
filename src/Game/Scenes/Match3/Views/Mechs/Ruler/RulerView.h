#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/Views/Mechs/Strip/StripView.h"

#include <memory>

namespace Engine {
class Animator;
class SpriteRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Ruler;
class RulerMech;
} // namespace Norvellan::Match3
namespace Norvellan::Match3Core {
class GridDir;
}

namespace Norvellan::Game {

class GoalMechView;
class M3GfxAnimation;
class M3GfxImage;
class RulerMechGfx;

// One ruler from its head edge: the tape runs to the reel over the far cell,
// following the model's continuous length while it winds in; a wound-in
// ruler snaps off, flies on two cells while it turns, and goes to the goal.
class RulerView final : public StripView {
public:
    static constexpr float CELL_SIZE = 1.12f;
    static constexpr float RECOIL_DIST = 2.0f;
    static constexpr float RECOIL_TIME = 0.5f;
    static constexpr float RECOIL_ANGLE = -163.0f;
    static constexpr float REEL_STOP_TIME = 0.4f;
    static constexpr float HOLDER_X = 0.087f;
    static constexpr float HOLDER_Y_AT_EDGE = -0.09f;
    static constexpr float HOLDER_Y_INSIDE = -0.29f;

    RulerView(RulerMechGfx& gfx, const Match3::Ruler& ruler, const Match3::RulerMech& mech, Engine::Transform* layer,
              Engine::Transform* leaveLayer, Engine::Transform* fxLayer);
    ~RulerView() override;

    static float GetRulerRotationAngle(Match3Core::GridDir headDir);
    static float GetRulerScaleCoef(Match3Core::GridDir headDir);

    void SetLength(float length) override;
    void Dispose();
    void StartReducing();
    void StopReducing();
    void PlayReelStopAnimation();
    void OnReelAnimationDone();
    void GoAwayFromBoardAndSelfDispose();
    void OnReadyToFly();

    bool IsDisposed() const { return !_mainImage && !_transAnim; }
    M3GfxImage* MainImage() const { return _mainImage; }
    M3GfxAnimation* TransAnim() const { return _transAnim; }
    Engine::Transform* ReelTransform() const { return _reelTransform; }
    Engine::Animator* ReelAnimator() const { return _reelAnimator; }
    int ReelAnimationCount() const { return _reelAnimationCount; }
    // The strip's width and height in units.
    Engine::Vector2 MainSize() const { return _mainSize; }

private:
    // The board picture back to its pool; its strip, reel and reel animator forgotten.
    void ReleasePicture();

    RulerMechGfx* _gfx;
    const Match3::Ruler* _ruler;
    M3GfxImage* _mainImage = nullptr;
    Engine::Transform* _reelTransform = nullptr;
    Engine::SpriteRenderer* _mainSpriteRenderer = nullptr;
    Engine::Vector2 _initialMainSize{};
    Engine::Vector2 _mainSize{};
    GoalMechView* _goalMechView = nullptr;
    const Match3::RulerMech* _mech;
    M3GfxAnimation* _transAnim = nullptr;
    Engine::Animator* _reelAnimator = nullptr;
    int _reelAnimationCount = 0;
    Engine::Transform* _leaveLayer;
    Engine::Transform* _fxLayer;
    // The timeline's steps run only while the view lives.
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
