#pragma once

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// The HUD's fact, quest and decor reminder panels, shown in series where
// due. None is due on this build: the series ends at once.
class ReminderPanelsController {
public:
    explicit ReminderPanelsController(Engine::Transform* parentTransform) : _parentTransform(parentTransform) {}
    ReminderPanelsController(const ReminderPanelsController&) = delete;
    ReminderPanelsController& operator=(const ReminderPanelsController&) = delete;

    void TryShowReminderPanels() { _seriesRunning = true; }
    void Hide() { _seriesRunning = false; }
    void Dispose() { _seriesRunning = false; }

    // Between TryShowReminderPanels and Hide.
    bool SeriesRunning() const { return _seriesRunning; }
    Engine::Transform* Layer() const { return _parentTransform; }

private:
    Engine::Transform* _parentTransform = nullptr;
    bool _seriesRunning = false;
};

} // namespace Norvellan::Game
