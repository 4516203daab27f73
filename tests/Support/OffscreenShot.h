#pragma once

#include "Core/Vector.h"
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

// The same, the place being where the pixel lies (x, y of the shot).
inline ShotChange ChangeWithin(const Engine::Texture2D& before, const Engine::Texture2D& after,
                               const std::function<bool(int x, int y)>& inPlace)
{
    ShotChange change;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) {
            const Engine::Color32 a = before.GetPixel(x, y);
            const Engine::Color32 b = after.GetPixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 48)
                continue;
            ++change.changed;
            if (!inPlace(x, y))
                ++change.outside;
        }
    return change;
}

inline ShotChange ChangeBetween(const Engine::Texture2D& before, const Engine::Texture2D& after,
                                const std::function<bool(Engine::Color32)>& inPlace)
{
    return ChangeWithin(before, after, [&](int x, int y) { return inPlace(before.GetPixel(x, y)); });
}

// Whether the shot's pixel lies within a rectangle's world corners (screen
// pixels with y up; the shot's rows run down), a margin around.
inline bool WithinCorners(const Engine::Texture2D& shot, const Engine::Vector3 (&corners)[4], int x, int y,
                          float margin = 1.0f)
{
    const float up = static_cast<float>(shot.Height() - 1 - y);
    const auto fx = static_cast<float>(x);
    return fx >= corners[0].x - margin && fx <= corners[2].x + margin && up >= corners[0].y - margin
           && up <= corners[2].y + margin;
}

// The dark ink of a text (the windows' brown) within a rectangle's world corners.
inline int InkWithin(const Engine::Texture2D& shot, const Engine::Vector3 (&corners)[4])
{
    int count = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const Engine::Color32 c = shot.GetPixel(x, y);
            count += WithinCorners(shot, corners, x, y) && c.r + c.g + c.b < 300;
        }
    return count;
}

} // namespace TestSupport
