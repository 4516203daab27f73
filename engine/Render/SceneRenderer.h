#pragma once

#include "Render/DrawCommand.h"
#include "Render/FrameRecorder.h"
#include "Render/Renderer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneCamera;
class GameObject;
class IRenderBackend;
class IScreenOverlay;

// Draws the loaded scenes: every active camera in depth order (ties in
// hierarchy order), each drawing the active renderers its culling mask
// admits, sorted by sorting layer, order in layer and hierarchy order. An
// inactive object hides its whole subtree. Its lists are kept between frames
// so a steady scene does not allocate per frame.
class SceneRenderer {
public:
    // Layer names back to front; an unknown name sorts as "Default".
    explicit SceneRenderer(std::vector<std::string> sortingLayers = {Renderer::DEFAULT_SORTING_LAYER});

    void SetSortingLayers(std::vector<std::string> sortingLayers);
    const std::vector<std::string>& SortingLayers() const { return _sortingLayers; }
    int SortingLayerIndex(std::string_view name) const;

    // Overlays draw on the screen after every camera, in the order added
    // (not owned; remove one before it goes).
    void AddOverlay(IScreenOverlay& overlay);
    void RemoveOverlay(IScreenOverlay& overlay);

    void Render(IRenderBackend& backend);

private:
    struct SortLevel {
        int layer;
        int order;
        int sequence;
        auto operator<=>(const SortLevel&) const = default;
    };
    struct Item {
        Renderer* renderer;
        int queue;
        std::size_t keyStart;
        std::size_t keyCount;
        int clip; // index into _clips, or -1
    };
    void Visit(GameObject& object);
    // The cameras' and overlays' calls of one frame, between the backend's
    // BeginFrame and EndFrame.
    void DrawFrame(IRenderBackend& backend);
    // The recorded frame onto a backend that keeps its pixels: over the
    // last frame (when it holds it) where the two differ, else whole.
    void EndRecorded(IRenderBackend& backend, bool holdsTheLast);
    bool Before(const Item& a, const Item& b) const;

    std::vector<std::string> _sortingLayers;
    int _defaultLayerIndex = 0;
    // Each list of layers any scene renderer is given has a stamp of its own.
    std::uint64_t _sortingLayersStamp = 0;
    std::vector<IScreenOverlay*> _overlays;
    struct VisitedCamera {
        SceneCamera* camera;
        int index;
    };
    std::vector<VisitedCamera> _cameras;
    std::vector<Item> _items;
    std::vector<SortLevel> _keys;
    std::vector<SortLevel> _groupStack;
    // World rectangles, each already cut by the clips above it.
    std::vector<Rect> _clips;
    std::vector<int> _clipStack;
    DrawCommandList _commands;
    int _sequence = 0;
    FrameRecorder _recorder;
    // The parts of a kept frame to draw again, reused frame to frame.
    std::vector<RectInt> _damage;
    // The backend's number of the frame this renderer last ended, when the
    // recorder took it down and it cleared what it drew; else 0.
    std::uint64_t _endedFrame = 0;
    // A start of the frame kept as its pixels, needing this many draws; kept
    // once a good part of the screen is drawn again, a share this many times
    // less than it.
    static constexpr std::size_t MIN_KEPT_DRAWS = 2;
    static constexpr long KEEP_SHARE = 64;
    // Frames a start is kept before a longer one may replace it.
    static constexpr int KEEP_AGAIN_FRAMES = 60;
    // The steps of the backend's copy of the screen (its number), 0 when
    // none; and the steps the last two frames shared at their start.
    std::uint64_t _keptScreen = 0;
    std::size_t _keptSteps = 0;
    std::size_t _lastShared = 0;
    std::size_t _leastShared = SIZE_MAX;
    int _framesKept = 0;
};

} // namespace Engine
