/*
 * Builds delayed calls as tween sequences that hold nothing but an interval, so the delay is the
 * whole length of one loop. The callback is wrapped first, then hooked to the step or the
 * completion event.
 */
#include "CommonCore/Debugging/DOVirtualDbg.h"

#include "Tween/Tweens.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace Norvellan::Core {

namespace {
struct VirtualClosure {
    std::function<void()> callback;
    std::string info;
};

std::function<void()> Guarded(std::function<void()> callback, const std::string& info)
{
    // Copies of the returned function share this one closure, so the callback and its info live as
    // long as the last copy.
    auto c = std::make_shared<VirtualClosure>(VirtualClosure{std::move(callback), info});
    return [c] {
        if (!c->callback)
            return;
        try {
            c->callback();
        } catch (const std::exception& e) {
            // With info "shop" and a callback throwing "x" the text is "DelayedCall callback fail!
            // info:shop, msg=x, stack= stackEnd".
            throw std::runtime_error("DelayedCall callback fail! info:" + c->info + ", msg=" + e.what()
                + ", stack=" + " stackEnd");
        }
    };
}

Engine::SequencePtr Interval(float delay, bool ignoreTimeScale)
{
    Engine::SequencePtr s = Engine::Tweens::NewSequence();
    s->AppendInterval(delay);
    s->SetUpdate(Engine::EUpdateType::Normal, ignoreTimeScale).SetAutoKill(true);
    return s;
}
} // namespace

Engine::SequencePtr DOVirtualDbg::DelayedCall(const std::string& info, float delay, std::function<void()> callback,
    bool ignoreTimeScale)
{
    Engine::SequencePtr s = Interval(delay, ignoreTimeScale);
    s->OnStepComplete(Guarded(std::move(callback), info));
    return s;
}

Engine::SequencePtr DOVirtualDbg::DelayedCall2(const std::string& info, float delay, std::function<void()> callback,
    bool ignoreTimeScale)
{
    Engine::SequencePtr s = Interval(delay, ignoreTimeScale);
    // If the caller gives the sequence three loops, this hook fires once, while the one in
    // DelayedCall fires three times.
    s->OnComplete(Guarded(std::move(callback), info));
    return s;
}

} // namespace Norvellan::Core
