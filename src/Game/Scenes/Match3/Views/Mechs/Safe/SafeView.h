#pragma once

#include "Core/Vector.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class Safe;
class SafeMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class GoalMechView;
class M3GfxAnimation;
class SafeMechGfx;

// One safe over its four cells: a key in the door for every level lost,
// the door blinking at the last level, and when it breaks the door and keys
// come off, the treasure shows and flies to the goal panel.
class SafeView {
public:
    static constexpr int MAX_LEVEL = 5;
    static constexpr float CAP_OFF_DELAY = 0.35f;
    static constexpr float CONTENT_DELAY = 70.0f / 60.0f;
    static constexpr float CONTENT_OFF_DELAY = 73.0f / 60.0f;
    static constexpr float ROOT_OFF_DELAY = 2.55f;
    static constexpr float TAP_CROSSFADE = 0.2f;
    static const std::array<Engine::Vector3, 4> KEY_POSITIONS;

    // The delay of key i's exit when the safe breaks.
    static float KeyOffDelay(int keyIndex) { return (32.0f + 5.0f * static_cast<float>(keyIndex)) / 60.0f; }

    SafeView(SafeMechGfx& gfx, const Match3::Safe& safe, Engine::Transform* layer, const Match3::SafeMech& mech);
    ~SafeView();
    SafeView(const SafeView&) = delete;
    SafeView& operator=(const SafeView&) = delete;

    void Dispose();
    void ShowTap();
    // After the model lowered the level.
    void OnDamaged();
    void ShowDestroyAndDispose();

    bool IsDisposed() const { return _rootAnim == nullptr; }
    M3GfxAnimation* RootAnim() const { return _rootAnim; }
    M3GfxAnimation* CapAnim() const { return _capAnim; }
    M3GfxAnimation* ContentAnim() const { return _contentAnim; }
    const std::vector<M3GfxAnimation*>& KeyAnims() const { return _keyAnims; }

private:
    M3GfxAnimation* AddKeyAnim(int keyIndex);
    void ShowFinalContent();
    void ShowRootOffAnim();
    void OnRootOffAnimDone();
    Engine::Transform* RootHolder() const;

    SafeMechGfx* _gfx;
    const Match3::Safe* _safe;
    M3GfxAnimation* _rootAnim = nullptr;
    M3GfxAnimation* _capAnim = nullptr;
    std::vector<M3GfxAnimation*> _keyAnims;
    Engine::Transform* _keyContainer = nullptr;
    M3GfxAnimation* _contentAnim = nullptr;
    GoalMechView* _goalMechView = nullptr;
    const Match3::SafeMech* _mech;
    Engine::Vector3 _centre;
    // The timeline's steps run only while the view lives.
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
