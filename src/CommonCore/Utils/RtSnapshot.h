#pragma once

#include "Scene/Object.h"

#include <functional>
#include <memory>

namespace Engine {
class RawImage;
class SceneCamera;
class Texture2D;
} // namespace Engine

namespace Norvellan::Core {

// A still of one camera shown in a raw image: a texture of the image's
// rectangle size times a scale, given to the image, which stays hidden until
// the owner shows it.
class RtSnapshot {
public:
    // What a capture draws: the camera alone into a picture of that size;
    // null when nothing can draw. The default draws offscreen.
    using CameraRenderer = std::function<std::shared_ptr<Engine::Texture2D>(Engine::SceneCamera&, int, int)>;

    RtSnapshot(Engine::SceneCamera* targetCam, Engine::RawImage* rawImage, float scale);
    ~RtSnapshot();
    RtSnapshot(const RtSnapshot&) = delete;
    RtSnapshot& operator=(const RtSnapshot&) = delete;

    // Draws the camera into the texture now and calls back after this frame.
    void CaptureFrame(std::function<void()> callback);
    // Hides and empties the image and lets the texture go; twice is harmless.
    void Dispose();

    Engine::SceneCamera* TargetCam() const { return _targetCam.Get(); }
    Engine::RawImage* RawImage() const { return _rawImage.Get(); }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Tests draw without a renderer; an empty one restores the default.
    static void SetCameraRenderer(CameraRenderer renderer);

private:
    Engine::Ref<Engine::SceneCamera> _targetCam;
    Engine::Ref<Engine::RawImage> _rawImage;
    int _width = 1;
    int _height = 1;
    std::shared_ptr<Engine::Texture2D> _texture;
    // Calls after a disposal find nothing to do.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Core
