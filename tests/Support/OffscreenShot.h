#pragma once

#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Texture2D.h"
#include "Ui/CanvasOverlay.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace TestSupport {

// The cameras and canvases drawn offscreen at width by height; written to
// QM_TEST_SHOTS/name when that is set. Null when no offscreen renderer starts.
inline std::shared_ptr<Engine::Texture2D> OffscreenShot(int width, int height, const std::string& name)
{
    std::string error;
    auto backend = Engine::SdlRenderBackend::CreateOffscreen(width, height, &error);
    if (!backend)
        return nullptr;
    Engine::CanvasOverlay overlay;
    Engine::SceneRenderer renderer;
    renderer.AddOverlay(overlay);
    renderer.Render(*backend);
    auto pixels = backend->ReadPixels();
    if (const char* dir = std::getenv("QM_TEST_SHOTS"); pixels && dir)
        pixels->SavePng(std::string(dir) + "/" + name);
    return pixels;
}

} // namespace TestSupport
