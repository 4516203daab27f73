#pragma once

namespace Engine {

// The application callbacks of the host loop. Every operation has an empty
// default, so a listener overrides only what it needs. See App for the order.
class IAppListener {
public:
    virtual ~IAppListener() = default;

    // Once, at the start of the first frame after the listener was added,
    // before its first OnUpdate.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnApplicationPause(bool pauseStatus) { (void)pauseStatus; }
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationQuit() {}
    // Last in every frame, after the end-of-frame routines: for engine
    // bookkeeping such as freeing what was destroyed during the frame.
    virtual void OnFrameEnd() {}
};

} // namespace Engine
