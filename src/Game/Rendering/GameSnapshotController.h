#pragma once

#include "CommonCore/Utils/RtSnapshot.h"
#include "Core/EventSubscription.h"

#include <memory>

namespace Engine {
class RawImage;
class SceneCamera;
} // namespace Engine

namespace Norvellan::Game {

// While windows are open, a still of the target camera in a raw image in
// place of the camera's live picture, so the scene behind the windows is not
// drawn every frame. It follows the window manager that exists when it is made.
class GameSnapshotController {
public:
    GameSnapshotController(Engine::SceneCamera* targetCam, Engine::RawImage* rawImage, float textureScale);
    ~GameSnapshotController();
    GameSnapshotController(const GameSnapshotController&) = delete;
    GameSnapshotController& operator=(const GameSnapshotController&) = delete;

    static GameSnapshotController* Instance();

    // A still is shown (or being captured) in place of the camera.
    bool IsFrameCaptured() const { return _isFrameCaptured; }
    const Core::RtSnapshot* Snapshot() const { return _rtSnapshot.get(); }

    // Leaves the windows, brings the live camera back and lets the still go;
    // twice is harmless.
    void Dispose();

private:
    void OnWindowOpening();
    void OnAllWindowsClosed();

    std::unique_ptr<Core::RtSnapshot> _rtSnapshot;
    bool _isFrameCaptured = false;
    // A capture finishing after the windows closed shows nothing.
    int _captureGeneration = 0;
    Engine::EventSubscription _windowOpening;
    Engine::EventSubscription _allWindowsClosed;
};

} // namespace Norvellan::Game
