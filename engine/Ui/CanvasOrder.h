#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

// The canvases of the loaded scenes in drawing order, back to front, each
// with its active graphics in hierarchy order: what the overlay draws and
// the event system casts rays through (front to back). Root canvases and
// nested ones that override sorting sort by sorting layer, then order, then
// hierarchy; other nested canvases draw within theirs.
class CanvasOrder {
public:
    struct Batch {
        Canvas* canvas = nullptr; // the root canvas or the overriding one
        int layer = 0;
        int order = 0;
        std::vector<Graphic*> graphics;
    };

    void SetSortingLayers(const std::vector<std::string>& layers)
    {
        if (layers != _layers) // the overlay passes the renderer's list every frame
            _layers = layers;
    }
    const std::vector<Batch>& Build();
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    int LayerIndex(std::string_view name) const;
    void Visit(GameObject& object, int batch);

    std::vector<std::string> _layers{"Default"};
    std::vector<Batch> _batches;
    std::size_t _used = 0;
};

} // namespace Engine
