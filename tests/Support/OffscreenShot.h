#pragma once

#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/Texture2D.h"
#include "Ui/CanvasOverlay.h"

#include <cstdlib>
#include <functional>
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

// Where a thing drawn on the second shot changed the first: the pixels that
// differ, and how many of them lie where the first shows a colour outside
// the place the thing is to keep to.
struct ShotChange {
    int changed = 0;
    int outside = 0;
};

inline ShotChange ChangeBetween(const Engine::Texture2D& before, const Engine::Texture2D& after,
                                const std::function<bool(Engine::Color32)>& inPlace)
{
    ShotChange change;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) {
            const Engine::Color32 a = before.GetPixel(x, y);
            const Engine::Color32 b = after.GetPixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 48)
                continue;
            ++change.changed;
            if (!inPlace(a))
                ++change.outside;
        }
    return change;
}

} // namespace TestSupport
