/*
 * Forwards the App's update and late update to Tweens::Update; it is registered as a listener from
 * construction to destruction, so the App must outlive it.
 */
#include "Tween/TweenDriver.h"

#include "App/App.h"
#include "Tween/Tweens.h"

namespace Engine {

TweenDriver::TweenDriver(App& app) : _app(app) { _app.AddListener(*this); }

TweenDriver::~TweenDriver() { _app.RemoveListener(*this); }

void TweenDriver::OnUpdate() { Tweens::Update(EUpdateType::Normal, _app.DeltaTime(), _app.UnscaledDeltaTime()); }

void TweenDriver::OnLateUpdate() { Tweens::Update(EUpdateType::Late, _app.DeltaTime(), _app.UnscaledDeltaTime()); }

} // namespace Engine
