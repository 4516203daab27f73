#pragma once

#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/InBoxEnvelopeView.h"
#include "Tween/Sequence.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class EnvelopeBox;
class Goal;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class EnvelopeMechGfx;
class GoalMechView;
class M3GfxAnimation;

// One envelope box with its stack: a hit shakes it, each removal takes the
// front envelope to the goal panel or tears it up, and a jump wave runs
// through the stack now and then.
class EnvelopeBoxView final : public SingleObjectBlockerView {
public:
    static constexpr float STACK_TOP_Y = 0.14f;
    static constexpr float STACK_STEP_Y = 0.08f;
    static constexpr float CRUSH_CLIP_DELAY = 0.3f;
    static constexpr float OFF_CROSS_FADE = 0.367f;
    static constexpr float FORCED_REMOVAL_STEP = 0.1f;
    static constexpr float JUMP_STEP = 0.5f;
    static constexpr const char* TAP_CLIP = "envelop_tap";
    static constexpr const char* CRUSH_CLIP = "envelop_done_crush";

    EnvelopeBoxView(EnvelopeMechGfx& gfx, const Match3::EnvelopeBox& box, Engine::Transform* layer);
    ~EnvelopeBoxView() override;

    void ShowHit();
    void ShowEnvelopeRemoval(int removedEnvelopeColorId, GoalMechView* goalMechView, const Match3::Goal* goal);
    // "off", then the view disposes itself.
    void ShowDestroyAndDispose();
    // "fastOff"; the envelopes leave from the top one every 0.1 s, silent.
    // The envelopes go to `pending`, whose owner keeps them until they have
    // left and disposes those still waiting when the board is cleared first
    // (their removal then does nothing).
    void ShowForcedDestroyAndDispose(GoalMechView* goalMechView, const Match3::Goal* goal,
                                     std::vector<std::shared_ptr<InBoxEnvelopeView>>& pending);
    // Ignored while jumps are not allowed.
    void ShowIdle();
    void TryAbortIdle();
    void UpdatePosition();
    void Dispose();

    bool IdleAllowed() const { return _idleAllowed; }
    bool Disposed() const { return _disposed; }
    const std::vector<std::unique_ptr<InBoxEnvelopeView>>& Envelopes() const { return _inBoxEnvelopeViews; }
    Engine::Transform* EnvelopeContainer() const { return _envelopeContainer; }

protected:
    void OnConveyorRide(M3GfxAnimation& element) override;

private:
    void SwitchToStay(M3GfxAnimation& anim);
    static void ScheduleEnvelopeRemoval(float delay, std::shared_ptr<InBoxEnvelopeView> envelopeView,
                                        GoalMechView* goalMechView, const Match3::Goal* goal);
    static void FlyOrTearUp(InBoxEnvelopeView& envelope, Engine::Vector3 from, GoalMechView* goalMechView,
                            const Match3::Goal* goal);

    const Match3::EnvelopeBox* _box;
    Engine::Transform* _envelopeContainer = nullptr;
    std::vector<std::unique_ptr<InBoxEnvelopeView>> _inBoxEnvelopeViews;
    Engine::SequencePtr _idleSequence;
    bool _idleAllowed = false;
    bool _disposed = false;
};

} // namespace Norvellan::Game
