#pragma once

#include "App/IAppListener.h"

namespace Engine {

class App;

// Runs Physics2D::Simulate after the frame's updates, so trigger handlers
// see the positions scripts set this frame.
class PhysicsDriver final : public IAppListener {
public:
    explicit PhysicsDriver(App& app);
    ~PhysicsDriver() override;
    PhysicsDriver(const PhysicsDriver&) = delete;
    PhysicsDriver& operator=(const PhysicsDriver&) = delete;

    void OnLateUpdate() override;

private:
    App& _app;
};

} // namespace Engine
