#pragma once

#include "App/IAppListener.h"

namespace Engine {

class App;

// Runs the scene's per-frame passes with the App's frame: Start and Update in
// its update, LateUpdate and the freeing of destroyed objects in its late
// update. The host keeps one for as long as the App runs.
class SceneDriver final : public IAppListener {
public:
    explicit SceneDriver(App& app);
    ~SceneDriver() override;
    SceneDriver(const SceneDriver&) = delete;
    SceneDriver& operator=(const SceneDriver&) = delete;

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    App& _app;
};

} // namespace Engine
