#pragma once

#include "App/IAppListener.h"

namespace Engine {

class App;

// Steps the tweens with the App's frame: normal tweens in its update, late
// tweens in its late update, each with the frame's scaled or unscaled delta.
// The host keeps one for as long as the App runs.
class TweenDriver final : public IAppListener {
public:
    explicit TweenDriver(App& app);
    ~TweenDriver() override;
    TweenDriver(const TweenDriver&) = delete;
    TweenDriver& operator=(const TweenDriver&) = delete;

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    App& _app;
};

} // namespace Engine
