/*
 * Listens to the app for its whole lifetime, so the app must outlive it, and steps physics on late
 * update.
 */
#include "Physics/PhysicsDriver.h"

#include "App/App.h"
#include "Physics/Physics2D.h"

namespace Engine {

PhysicsDriver::PhysicsDriver(App& app) : _app(app)
{
    _app.AddListener(*this);
}

PhysicsDriver::~PhysicsDriver()
{
    _app.RemoveListener(*this);
}

void PhysicsDriver::OnLateUpdate()
{
    Physics2D::Simulate();
}

} // namespace Engine
