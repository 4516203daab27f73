#include "Render/SceneRenderer.h"

#include "Render/IRenderBackend.h"
#include "Render/IScreenOverlay.h"
#include "Render/RectClip.h"
#include "Render/Renderer.h"
#include "Render/SortingGroup.h"
#include "Scene/SceneCamera.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {

namespace {

Rect IntersectRects(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The whole pixels a world rectangle covers under a projection.
RectInt ClipPixels(const CameraProjection& projection, const Rect& world)
{
    const Vector2 a = projection.ToScreen({world.x, world.y, 0.0f});
    const Vector2 b = projection.ToScreen({world.XMax(), world.YMax(), 0.0f});
    const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Lists of sorting layers given to any scene renderer, for their stamps.
std::atomic<std::uint64_t> SceneRendererLayerLists{0};

} // namespace

SceneRenderer::SceneRenderer(std::vector<std::string> sortingLayers)
{
    SetSortingLayers(std::move(sortingLayers));
}

void SceneRenderer::SetSortingLayers(std::vector<std::string> sortingLayers)
{
    _sortingLayers = std::move(sortingLayers);
    const auto it = std::find(_sortingLayers.begin(), _sortingLayers.end(), Renderer::DEFAULT_SORTING_LAYER);
    if (it == _sortingLayers.end()) {
        _sortingLayers.insert(_sortingLayers.begin(), Renderer::DEFAULT_SORTING_LAYER);
        _defaultLayerIndex = 0;
    } else {
        _defaultLayerIndex = static_cast<int>(it - _sortingLayers.begin());
    }
    _sortingLayersStamp = ++SceneRendererLayerLists;
}

int SceneRenderer::SortingLayerIndex(std::string_view name) const
{
    const auto it = std::find(_sortingLayers.begin(), _sortingLayers.end(), name);
    return it == _sortingLayers.end() ? _defaultLayerIndex : static_cast<int>(it - _sortingLayers.begin());
}

void SceneRenderer::AddOverlay(IScreenOverlay& overlay)
{
    if (std::find(_overlays.begin(), _overlays.end(), &overlay) == _overlays.end())
        _overlays.push_back(&overlay);
}

void SceneRenderer::RemoveOverlay(IScreenOverlay& overlay)
{
    std::erase(_overlays, &overlay);
}

void SceneRenderer::Visit(GameObject& object)
{
    if (!object.ActiveSelf())
        return;
    const int sequence = _sequence++;
    bool grouped = false;
    if (auto* group = object.GetComponent<SortingGroup>(); group && group->Enabled()) {
        _groupStack.push_back({SortingLayerIndex(group->SortingLayerName()), group->SortingOrder(), sequence});
        grouped = true;
    }
    bool clipped = false;
    if (auto* clip = object.GetComponent<RectClip>(); clip && clip->Enabled()) {
        Rect world = clip->WorldRect();
        if (!_clipStack.empty())
            world = IntersectRects(world, _clips[static_cast<std::size_t>(_clipStack.back())]);
        _clips.push_back(world);
        _clipStack.push_back(static_cast<int>(_clips.size()) - 1);
        clipped = true;
    }
    const int clip = _clipStack.empty() ? -1 : _clipStack.back();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (!component->Enabled())
            continue;
        if (auto* camera = GameObject::ComponentAs<SceneCamera>(component)) {
            _cameras.push_back({camera, static_cast<int>(_cameras.size())});
        } else if (auto* renderer = GameObject::ComponentAs<Renderer>(component)) {
            const std::size_t start = _keys.size();
            _keys.insert(_keys.end(), _groupStack.begin(), _groupStack.end());
            Renderer::SortingLayerCache& layer = renderer->CachedSortingLayer();
            if (layer.list != _sortingLayersStamp)
                layer = {_sortingLayersStamp, SortingLayerIndex(renderer->SortingLayerName())};
            _keys.push_back({layer.index, renderer->SortingOrder(), _sequence++});
            _items.push_back({renderer, renderer->RenderQueue(), start, _keys.size() - start, clip});
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Visit(*object.GetChildAt(i));
    if (grouped)
        _groupStack.pop_back();
    if (clipped)
        _clipStack.pop_back();
}

bool SceneRenderer::Before(const Item& a, const Item& b) const
{
    if (a.queue != b.queue)
        return a.queue < b.queue;
    return std::lexicographical_compare(_keys.begin() + a.keyStart, _keys.begin() + a.keyStart + a.keyCount,
        _keys.begin() + b.keyStart, _keys.begin() + b.keyStart + b.keyCount);
}

void SceneRenderer::Render(IRenderBackend& backend)
{
    _cameras.clear();
    _items.clear();
    _keys.clear();
    _groupStack.clear();
    _clips.clear();
    _clipStack.clear();
    _sequence = 0;
    SceneManager::ForEachRoot([this](GameObject& root) {
        Visit(root);
        return true;
    });
    // Ties in hierarchy order; std::sort with the visit's index as the last
    // key, as std::stable_sort would take a buffer from the heap each frame.
    std::sort(_cameras.begin(), _cameras.end(), [](const VisitedCamera& a, const VisitedCamera& b) {
        return a.camera->Depth() != b.camera->Depth() ? a.camera->Depth() < b.camera->Depth() : a.index < b.index;
    });
    std::sort(_items.begin(), _items.end(), [this](const Item& a, const Item& b) { return Before(a, b); });

    backend.BeginFrame();
    // A backend that still holds the frame this renderer last ended is
    // drawn through the recorder first: when nothing changed, it is left
    // alone, and the frame costs the walk above, not the pixels; when a few
    // draws changed, a backend that keeps its pixels is drawn again only
    // where they did.
    const std::uint64_t kept = backend.KeptFrame();
    if (kept)
        _recorder.Begin(backend);
    DrawFrame(kept ? static_cast<IRenderBackend&>(_recorder) : backend);
    if (kept) {
        if (kept == _endedFrame && _recorder.SameAsBefore())
            return;
        EndRecorded(backend, kept == _endedFrame);
        _endedFrame = _recorder.ClearsWhatItDraws() ? backend.KeptFrame() : 0;
        return;
    }
    backend.EndFrame();
    _endedFrame = 0;
}

void SceneRenderer::EndRecorded(IRenderBackend& backend, bool holdsTheLast)
{
    // The draws at the start of the frame that stayed the same a few frames
    // (the backdrop, the board under the pieces) are kept as the pixels they
    // leave and put back instead of drawn again, while they stay so.
    const std::size_t shared = _recorder.SharedStart();
    if (_keptSteps && (shared < _keptSteps || backend.KeptScreen() != _keptScreen))
        _keptSteps = 0;
    // None kept: the start the last two frames shared. One kept: the least
    // start shared since, after a while, so a start that comes and goes is
    // not kept anew each time.
    _leastShared = std::min(_leastShared, shared);
    ++_framesKept;
    std::size_t steady = std::min(shared, _lastShared);
    if (_keptSteps)
        steady = _framesKept >= KEEP_AGAIN_FRAMES ? _leastShared : 0;
    _lastShared = shared;
    // A start kept anew needs a few draws, or a good part more than the one
    // kept has.
    const std::size_t keptDraws = _keptSteps ? _recorder.DrawsBefore(_keptSteps) : 0;
    const bool grows = steady > _keptSteps
        && _recorder.DrawsBefore(steady) >= MIN_KEPT_DRAWS + keptDraws + keptDraws / 4;
    const RectInt screen{0, 0, backend.Width(), backend.Height()};
    if (holdsTheLast && backend.RedrawsInPart() && _recorder.Damage(backend, _damage, _keptSteps)) {
        long area = 0;
        for (const RectInt& rect : _damage)
            area += static_cast<long>(rect.width) * rect.height;
        // Drawing the start whole once to keep it costs a frame: worth it
        // where a good part of the screen is drawn again.
        if (!grows || area * KEEP_SHARE < static_cast<long>(screen.width) * screen.height) {
            for (const RectInt& rect : _damage) {
                if (_keptSteps)
                    backend.DrawKeptScreen(rect);
                _recorder.Replay(backend, rect, _keptSteps);
            }
            backend.EndFrameChangedIn(_damage);
            return;
        }
    }
    if (grows) {
        _recorder.Replay(backend, 0, steady);
        _keptScreen = backend.KeepScreen();
        _keptSteps = _keptScreen ? steady : 0;
        _leastShared = SIZE_MAX;
        _framesKept = 0;
        _recorder.Replay(backend, steady);
    } else if (_keptSteps) {
        backend.DrawKeptScreen(screen);
        backend.SetViewport(_recorder.OpenAt(_keptSteps));
        _recorder.Replay(backend, _keptSteps);
    } else {
        _recorder.Replay(backend);
    }
    backend.EndFrame();
}

void SceneRenderer::DrawFrame(IRenderBackend& backend)
{
    const Vector2 size{static_cast<float>(backend.Width()), static_cast<float>(backend.Height())};
    for (const VisitedCamera& visited : _cameras) {
        const SceneCamera* camera = visited.camera;
        const CameraProjection projection = camera->Projection(size);
        const Rect& r = projection.pixelRect;
        const int x0 = static_cast<int>(std::lround(r.x));
        const int y0 = static_cast<int>(std::lround(r.y));
        const RectInt viewport{x0, y0, static_cast<int>(std::lround(r.XMax())) - x0,
            static_cast<int>(std::lround(r.YMax())) - y0};
        backend.SetTarget(camera->TargetTexture());
        if (camera->ClearFlags() == SceneCamera::EClearFlags::SolidColor)
            backend.Clear(camera->BackgroundColor(), viewport);
        backend.SetViewport(viewport);
        RectInt current = viewport;
        for (const Item& item : _items) {
            if (!(camera->CullingMask() & (1u << item.renderer->RenderingLayer())))
                continue;
            const RectInt wanted = item.clip < 0
                ? viewport
                : viewport.Intersection(ClipPixels(projection, _clips[static_cast<std::size_t>(item.clip)]));
            if (wanted.width <= 0 || wanted.height <= 0)
                continue;
            if (wanted != current) {
                backend.SetViewport(wanted);
                current = wanted;
            }
            _commands.Clear();
            item.renderer->Collect(projection, _commands);
            const Color tint = item.renderer->MaterialTint();
            for (DrawCommand& command : _commands) {
                command.color = {command.color.r * tint.r, command.color.g * tint.g, command.color.b * tint.b,
                    command.color.a * tint.a};
                command.camera = camera;
                command.renderer = item.renderer;
                backend.Draw(command);
            }
        }
    }
    if (!_overlays.empty()) {
        backend.SetTarget({});
        const RectInt screen{0, 0, backend.Width(), backend.Height()};
        backend.SetViewport(screen);
        for (IScreenOverlay* overlay : _overlays)
            overlay->DrawOverlay(backend, *this);
    }
}

} // namespace Engine
