#pragma once

#include "Core/Vector.h"
#include "Render/Renderer.h"

#include <vector>

namespace Engine {

// A polyline of constant width through its points, in the object's local
// space or in world space, filled with its colour; a loop joins the last
// point back to the first.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3>&& positions) { _positions = std::move(positions); }
    // Copied into the kept points: no allocation once they have grown.
    void SetPositions(const std::vector<Vector3>& positions) { _positions = positions; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    Rect Bounds() const override;
    void Collect(const CameraProjection& projection, DrawCommandList& out) const override;

private:
    Vector3 ToWorld(Vector3 p) const;

    std::vector<Vector3> _positions;
    float _width = 0.1f;
    bool _useWorldSpace = false;
    bool _loop = false;
};

} // namespace Engine
