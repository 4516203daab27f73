#include "CommonCore/Utils/RtSnapshot.h"

#include "CommonCore/Juggler/Juggler.h"
#include "Core/Log.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Texture2D.h"
#include "Scene/SceneCamera.h"
#include "Ui/RawImage.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Norvellan::Core {

namespace {

constexpr const char* RT_SNAPSHOT_TARGET = "RtSnapshot";

// The camera into a target of its own on an offscreen renderer of that size;
// the other cameras draw on the screen beside it, which is not read.
std::shared_ptr<Engine::Texture2D> RtSnapshotDrawOffscreen(Engine::SceneCamera& camera, int width, int height)
{
    std::string error;
    auto backend = Engine::SdlRenderBackend::CreateOffscreen(width, height, &error);
    if (!backend) {
        Engine::Log::Warning("RtSnapshot: no offscreen renderer: " + error);
        return nullptr;
    }
    const std::string target = camera.TargetTexture();
    camera.SetTargetTexture(RT_SNAPSHOT_TARGET);
    Engine::SceneRenderer renderer;
    renderer.Render(*backend);
    camera.SetTargetTexture(target);
    return backend->ReadPixels(RT_SNAPSHOT_TARGET);
}

RtSnapshot::CameraRenderer& RtSnapshotRenderer()
{
    static RtSnapshot::CameraRenderer renderer = RtSnapshotDrawOffscreen;
    return renderer;
}

} // namespace

RtSnapshot::RtSnapshot(Engine::SceneCamera* targetCam, Engine::RawImage* rawImage, float scale)
    : _targetCam(targetCam), _rawImage(rawImage)
{
    if (rawImage) {
        if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&rawImage->GetGameObject().GetTransform())) {
            const Engine::Rect area = rect->GetRect();
            _width = std::max(1, static_cast<int>(std::lround(area.width * scale)));
            _height = std::max(1, static_cast<int>(std::lround(area.height * scale)));
        }
    }
    _texture = std::make_shared<Engine::Texture2D>(RT_SNAPSHOT_TARGET, _width, _height);
    if (rawImage) {
        rawImage->SetTexture(_texture);
        rawImage->SetEnabled(false);
    }
}

RtSnapshot::~RtSnapshot() { Dispose(); }

void RtSnapshot::CaptureFrame(std::function<void()> callback)
{
    if (!_texture)
        return;
    if (Engine::SceneCamera* camera = _targetCam.Get()) {
        const std::shared_ptr<Engine::Texture2D> picture = RtSnapshotRenderer()(*camera, _width, _height);
        if (picture && picture->Width() == _width && picture->Height() == _height)
            _texture->MutablePixels() = picture->Pixels();
    }
    Juggler::InvokeAfterWaitFrame(
        [alive = std::weak_ptr<bool>(_alive), callback = std::move(callback)] {
            if (!alive.expired() && callback)
                callback();
        },
        0);
}

void RtSnapshot::Dispose()
{
    _alive = std::make_shared<bool>(true);
    if (Engine::RawImage* image = _rawImage.Get()) {
        image->SetEnabled(false);
        image->SetTexture(nullptr);
    }
    _texture.reset();
}

void RtSnapshot::SetCameraRenderer(CameraRenderer renderer)
{
    RtSnapshotRenderer() = renderer ? std::move(renderer) : CameraRenderer(RtSnapshotDrawOffscreen);
}

} // namespace Norvellan::Core
