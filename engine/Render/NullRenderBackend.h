#pragma once

#include "Render/DrawCommand.h"
#include "Render/IRenderBackend.h"

#include <string>
#include <vector>

namespace Engine {

// Draws nothing; records what each frame would have drawn, in order, so
// tests can check which camera drew which renderer in which place.
class NullRenderBackend final : public IRenderBackend {
public:
    struct DrawRecord {
        std::string target;
        std::string camera;    // the camera's object name
        std::string object;    // the renderer's object name
        std::string sortingLayer;
        int sortingOrder = 0;
        EDrawKind kind = EDrawKind::Quad;
        std::string text;
        Color color;
        Vector2 corners[4];
        RectInt source;
        RectInt viewport; // what the draw was clipped to
    };

    NullRenderBackend(int width = 1280, int height = 720) : _width(width), _height(height) {}

    const char* Name() const override { return "null"; }
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void BeginFrame() override;
    void SetTarget(const std::string& name) override { _target = name; }
    void Clear(Color, RectInt) override {}
    void SetViewport(RectInt viewport) override { _viewport = viewport; }
    void Draw(const DrawCommand& command) override;
    void EndFrame() override { ++_framesDrawn; }
    std::shared_ptr<Texture2D> ReadPixels(const std::string&) override { return nullptr; }

    // The draws of the last frame.
    const std::vector<DrawRecord>& Draws() const { return _draws; }
    int FramesDrawn() const { return _framesDrawn; }

private:
    int _width;
    int _height;
    std::string _target;
    RectInt _viewport;
    std::vector<DrawRecord> _draws;
    int _framesDrawn = 0;
};

} // namespace Engine
