#pragma once

#include "Render/IRenderBackend.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Window;

namespace Engine {

// SDL2's 2D renderer: into a window, or offscreen into memory with the
// software renderer, which needs neither a display nor a video driver and
// draws the same pixels on every run. Text is set with SDL2_ttf in one font
// file (DejaVu Sans unless told otherwise).
class SdlRenderBackend final : public IRenderBackend {
public:
    // A texture no frame drawn whole has shown, and not drawn for this many
    // frames, has its upload given back (uploaded again when drawn).
    static constexpr std::uint64_t UPLOAD_KEEP_FRAMES = 600;
    // Copies scaled once and kept beyond this many bytes go, the oldest
    // frame's first (the last frame's are kept whatever they weigh). They
    // set the high water of the pages kept for them: a level draws no
    // slower with half of what 16 MB kept.
    static constexpr std::size_t SCALED_KEEP_BYTES = std::size_t{8} << 20;
    // Entries for this many scaled copies are made with the backend, about
    // twice the most a level's cascades keep at once (514); past them an
    // entry is made as its copy comes (~170 bytes each).
    static constexpr std::size_t SCALED_ENTRIES_ROOM = 1024;

    // Null, with the reason in error, when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height, std::string* error = nullptr);
    // Draws into the surface (not owned, must outlive the backend) with the
    // software renderer, as into a software window's surface.
    static std::unique_ptr<SdlRenderBackend> CreateOnSurface(SDL_Surface* surface, std::string* error = nullptr);
    // Draws into the window (not owned, must outlive the backend).
    static std::unique_ptr<SdlRenderBackend> CreateForWindow(SDL_Window* window, bool software,
        std::string* error = nullptr);
    ~SdlRenderBackend() override;

    void SetFontPath(std::string path);

    const char* Name() const override { return "sdl2"; }
    int Width() const override;
    int Height() const override;
    void BeginFrame() override;
    void SetTarget(const std::string& name) override;
    void Clear(Color color, RectInt viewport) override;
    void SetViewport(RectInt viewport) override;
    void Draw(const DrawCommand& command) override;
    void EndFrame() override;
    void EndFrameChangedIn(const std::vector<RectInt>& changed) override;
    std::shared_ptr<Texture2D> ReadPixels(const std::string& target = {}) override;
    std::uint64_t KeptFrame() const override;
    bool RedrawsInPart() const override;
    bool SameUnderClip(const DrawCommand& command) const override;
    // On a screen in memory: an upright copy of a picture opaque throughout.
    bool CoversWhole(const DrawCommand& command, RectInt& covered) const override;
    // Drawn by the CPU alone: a copy in memory.
    std::uint64_t KeepScreen() override;
    std::uint64_t KeptScreen() const override;
    void DrawKeptScreen(const RectInt& rect) override;
    // The window lost what it showed (uncovered, resized): the next frame
    // is drawn whatever it holds.
    void ForgetKeptFrame();

    // The pixel bytes of the textures uploaded now.
    std::size_t UploadedBytes() const;
    // The pixel bytes of the scaled copies kept now.
    std::size_t ScaledBytes() const;
    // The pixel bytes of the pages that copies scaled in memory are placed on.
    std::size_t CopyPageBytes() const;
    // Copies drawn at another size or turned a quarter made so far (each
    // costs a sampling).
    std::uint64_t ScaledCopiesMade() const;
    // Triangles filled on the screen in memory so far without the
    // renderer's blended triangle fill: blended here, or pairs left to the
    // renderer that it fills as a rectangle or that cover no pixel.
    std::uint64_t TrianglesFilledInPlace() const;

    // Copies blended in memory take eight pixels a step where the CPU can,
    // unless told not to (four then, to the same bits).
    static void BlendEightPixelsAStep(bool allowed);
    static bool BlendsEightPixelsAStep();

    // A window's frame is gone once presented: this keeps the screen's
    // pixels of the next frame just before it is, for TakeCapture.
    void CaptureNextFrame();
    // The captured frame, once; null before one was drawn.
    std::shared_ptr<Texture2D> TakeCapture();

private:
    struct State;
    explicit SdlRenderBackend(std::unique_ptr<State> state);
    void DrawQuad(const DrawCommand& command);
    void DrawTriangles(const DrawCommand& command);
    void DrawTriangles(const Vector2* corners, std::size_t count, Color tint);
    void DrawText(const DrawCommand& command);
    // Ends the frame; a software window shows only what changed, when told.
    void Present(const std::vector<RectInt>* changed);

    std::unique_ptr<State> _state;
};

} // namespace Engine
