#include "Render/SdlRenderBackend.h"

#include "Core/Log.h"
#include "Platform/Platform.h"
#include "Render/DrawCommand.h"
#include "Render/TextRasterizer.h"
#include "Render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <unordered_map>

namespace Engine {

namespace {
constexpr float PI = 3.14159265358979f;

SDL_Color ToSdl(Color c)
{
    const Color32 b = Color32::From(c);
    return {b.r, b.g, b.b, b.a};
}

// Frames ended on any backend, so a kept frame's number is its own.
std::atomic<std::uint64_t> SdlRenderBackendFramesEnded{0};
} // namespace

struct SdlRenderBackend::State {
    SDL_Surface* surface = nullptr; // offscreen only, owned
    SDL_Window* window = nullptr;   // not owned
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    std::string target;
    std::map<std::string, SDL_Texture*> targets;
    struct Cached {
        std::weak_ptr<const Texture2D> source;
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
    };
    // Keyed by texture id; never iterated for drawing order.
    std::unordered_map<std::uint64_t, Cached> textures;
    TextRasterizer text;
    bool captureNext = false;
    std::shared_ptr<Texture2D> capture;
    std::uint64_t keptFrame = 0;

    ~State()
    {
        for (auto& [id, cached] : textures)
            SDL_DestroyTexture(cached.texture);
        for (auto& [name, texture] : targets)
            SDL_DestroyTexture(texture);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }

    SDL_Texture* Upload(const std::shared_ptr<const Texture2D>& source)
    {
        Cached& cached = textures[source->Id()];
        if (cached.texture && cached.version == source->Version())
            return cached.texture;
        if (cached.texture)
            SDL_DestroyTexture(cached.texture);
        cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
            source->Width(), source->Height());
        cached.source = source;
        cached.version = source->Version();
        if (!cached.texture) {
            Log::Error(std::string("texture upload failed: ") + SDL_GetError());
            textures.erase(source->Id());
            return nullptr;
        }
        SDL_UpdateTexture(cached.texture, nullptr, source->Pixels().data(), source->Width() * 4);
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        return cached.texture;
    }

    void Forget(const Texture2D& source)
    {
        if (auto it = textures.find(source.Id()); it != textures.end()) {
            SDL_DestroyTexture(it->second.texture);
            textures.erase(it);
        }
    }

    void DropExpired()
    {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.source.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }
};

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<State> state) : _state(std::move(state))
{
    // Error reports name the device that draws.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_state->renderer, &info) != 0)
        return;
    const char* driver = _state->window ? SDL_GetCurrentVideoDriver() : nullptr;
    Platform::SetGraphics({driver ? driver : "offscreen", info.name ? info.name : "",
                           std::max(info.max_texture_width, info.max_texture_height), 0});
}

SdlRenderBackend::~SdlRenderBackend() = default;

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height, std::string* error)
{
    auto state = std::make_unique<State>();
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        if (error)
            *error = "offscreen size must be 1 to 16384 pixels a side";
        return nullptr;
    }
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (state->surface)
        state->renderer = SDL_CreateSoftwareRenderer(state->surface);
    if (!state->renderer) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    state->width = width;
    state->height = height;
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(state)));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window* window, bool software,
    std::string* error)
{
    auto state = std::make_unique<State>();
    state->window = window;
    state->renderer = SDL_CreateRenderer(window, -1,
        (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_TARGETTEXTURE);
    if (!state->renderer) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    SDL_GetRendererOutputSize(state->renderer, &state->width, &state->height);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(state)));
}

void SdlRenderBackend::SetFontPath(std::string path)
{
    _state->text.SetFontPath(std::move(path));
}

int SdlRenderBackend::Width() const
{
    return _state->width;
}

int SdlRenderBackend::Height() const
{
    return _state->height;
}

void SdlRenderBackend::BeginFrame()
{
    if (_state->window) {
        const int width = _state->width;
        const int height = _state->height;
        SDL_GetRendererOutputSize(_state->renderer, &_state->width, &_state->height);
        if (width != _state->width || height != _state->height)
            _state->keptFrame = 0;
    }
    _state->DropExpired();
    SetTarget({});
}

void SdlRenderBackend::SetTarget(const std::string& name)
{
    _state->target = name;
    SDL_Texture* texture = nullptr;
    if (!name.empty()) {
        SDL_Texture*& slot = _state->targets[name];
        int w = 0, h = 0;
        if (slot)
            SDL_QueryTexture(slot, nullptr, nullptr, &w, &h);
        if (!slot || w != _state->width || h != _state->height) {
            if (slot)
                SDL_DestroyTexture(slot);
            slot = SDL_CreateTexture(_state->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                _state->width, _state->height);
            if (!slot)
                Log::Error("render target '" + name + "' cannot be made: " + SDL_GetError());
            else
                SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
        }
        texture = slot;
    }
    SDL_SetRenderTarget(_state->renderer, texture);
    SDL_RenderSetViewport(_state->renderer, nullptr);
}

void SdlRenderBackend::Clear(Color color, RectInt viewport)
{
    _state->keptFrame = 0;
    const SDL_Color c = ToSdl(color);
    SDL_RenderSetViewport(_state->renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_state->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_state->renderer, c.r, c.g, c.b, c.a);
    const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderFillRect(_state->renderer, &rect);
}

void SdlRenderBackend::SetViewport(RectInt viewport)
{
    // Commands are in target pixels, so the viewport only clips.
    const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetViewport(_state->renderer, nullptr);
    SDL_RenderSetClipRect(_state->renderer, &rect);
}

void SdlRenderBackend::Draw(const DrawCommand& command)
{
    _state->keptFrame = 0;
    switch (command.kind) {
    case EDrawKind::Quad:
        DrawQuad(command);
        break;
    case EDrawKind::Triangles:
        DrawTriangles(command);
        break;
    case EDrawKind::Text:
        DrawText(command);
        break;
    }
}

void SdlRenderBackend::DrawQuad(const DrawCommand& command)
{
    const Vector2* c = command.corners;
    const SDL_Color color = ToSdl(command.color);
    if (!command.texture) {
        DrawCommand fill;
        fill.color = command.color;
        fill.vertices = {c[0], c[1], c[2], c[0], c[2], c[3]};
        DrawTriangles(fill);
        return;
    }
    SDL_Texture* texture = _state->Upload(command.texture);
    if (!texture)
        return;
    const Vector2 top = c[1] - c[0];
    const Vector2 side = c[3] - c[0];
    const float width = top.Magnitude();
    const float height = side.Magnitude();
    if (width <= 0.0f || height <= 0.0f)
        return;
    const Vector2 center = (c[0] + c[2]) * 0.5f;
    const bool mirrored = top.x * side.y - top.y * side.x < 0.0f;
    const double angle = std::atan2(top.y, top.x) * 180.0 / PI;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_Rect src{command.source.x, command.source.y, command.source.width, command.source.height};
    const SDL_FRect dst{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    // Upright, mirrored or not: flips alone, so a mirrored picture lands on
    // the same pixels as its unmirrored twin (a turn by 180 degrees may not).
    const bool upright = std::abs(top.y) <= 1e-4f * width && std::abs(side.x) <= 1e-4f * height;
    if (upright) {
        const int flip = (top.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (side.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0)
            SDL_RenderCopyF(_state->renderer, texture, &src, &dst);
        else
            SDL_RenderCopyExF(_state->renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopyExF(_state->renderer, texture, &src, &dst, angle, nullptr,
            mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

void SdlRenderBackend::DrawTriangles(const DrawCommand& command)
{
    if (command.vertices.size() < 3)
        return;
    const SDL_Color color = ToSdl(command.color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.vertices.size());
    for (const Vector2& v : command.vertices)
        vertices.push_back({{v.x, v.y}, color, {0.0f, 0.0f}});
    SDL_SetRenderDrawBlendMode(_state->renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_state->renderer, nullptr, vertices.data(),
        static_cast<int>(vertices.size() / 3 * 3), nullptr, 0);
}

void SdlRenderBackend::DrawText(const DrawCommand& command)
{
    const auto ink = _state->text.Rasterize(command.text, static_cast<int>(std::lround(command.pixelHeight)));
    if (!ink)
        return;
    const float w = static_cast<float>(ink->Width());
    const float h = static_cast<float>(ink->Height());
    const Vector2 anchor = command.corners[0];
    const float left = command.align == ETextAlignment::Left
        ? anchor.x
        : (command.align == ETextAlignment::Right ? anchor.x - w : anchor.x - w * 0.5f);
    DrawCommand quad;
    quad.texture = ink;
    quad.source = {0, 0, ink->Width(), ink->Height()};
    quad.color = command.color;
    const float x0 = std::round(left);
    const float y0 = std::round(anchor.y - h * 0.5f);
    quad.corners[0] = {x0, y0};
    quad.corners[1] = {x0 + w, y0};
    quad.corners[2] = {x0 + w, y0 + h};
    quad.corners[3] = {x0, y0 + h};
    DrawQuad(quad);
    // The ink is drawn once; its upload is dropped with it.
    _state->Forget(*ink);
}

void SdlRenderBackend::EndFrame()
{
    SDL_RenderSetClipRect(_state->renderer, nullptr);
    SDL_SetRenderTarget(_state->renderer, nullptr);
    if (_state->captureNext) {
        _state->captureNext = false;
        _state->capture = ReadPixels();
    }
    if (_state->window)
        SDL_RenderPresent(_state->renderer);
    _state->keptFrame = ++SdlRenderBackendFramesEnded;
}

std::uint64_t SdlRenderBackend::KeptFrame() const
{
    return _state->keptFrame;
}

void SdlRenderBackend::ForgetKeptFrame()
{
    _state->keptFrame = 0;
}

void SdlRenderBackend::CaptureNextFrame()
{
    _state->captureNext = true;
    // The capture is taken as a frame ends: the next one is drawn.
    _state->keptFrame = 0;
}

std::shared_ptr<Texture2D> SdlRenderBackend::TakeCapture()
{
    return std::move(_state->capture);
}

std::shared_ptr<Texture2D> SdlRenderBackend::ReadPixels(const std::string& target)
{
    SDL_Texture* texture = nullptr;
    if (!target.empty()) {
        const auto it = _state->targets.find(target);
        if (it == _state->targets.end() || !it->second)
            return nullptr;
        texture = it->second;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_state->renderer);
    SDL_SetRenderTarget(_state->renderer, texture);
    SDL_RenderSetClipRect(_state->renderer, nullptr);
    SDL_RenderSetViewport(_state->renderer, nullptr);
    auto image = std::make_shared<Texture2D>(target.empty() ? "screen" : target, _state->width, _state->height);
    const int read = SDL_RenderReadPixels(_state->renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
        image->MutablePixels().data(), _state->width * 4);
    SDL_SetRenderTarget(_state->renderer, previous);
    if (read != 0) {
        Log::Error(std::string("pixels cannot be read: ") + SDL_GetError());
        return nullptr;
    }
    return image;
}

} // namespace Engine
