#pragma once

#include "Core/Color.h"
#include "Core/Rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct DrawCommand;
class Texture2D;

// What draws: a recorder for tests (NullRenderBackend) or SDL2's renderer on
// a window or offscreen (SdlRenderBackend). The scene renderer calls, per
// frame: BeginFrame, then per camera SetTarget, Clear, Draw..., then EndFrame.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual const char* Name() const = 0;
    // Pixel size of the screen; named targets have the same size.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame() = 0;
    // "" is the screen; another name a render target made on first use.
    virtual void SetTarget(const std::string& name) = 0;
    virtual void Clear(Color color, RectInt viewport) = 0;
    // Later draws stay inside the viewport.
    virtual void SetViewport(RectInt viewport) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    virtual void EndFrame() = 0;
    // Ends a frame that differs from the last one ended only inside these
    // rectangles: a window may show just them anew.
    virtual void EndFrameChangedIn(const std::vector<RectInt>& changed)
    {
        (void)changed;
        EndFrame();
    }

    // The target's pixels as they stand; null where the backend keeps none.
    virtual std::shared_ptr<Texture2D> ReadPixels(const std::string& target = {}) = 0;

    // The last frame ended on this backend while it still holds that frame
    // whole (nothing drawn since, nothing lost): a number no other frame of
    // any backend has. 0 when it holds none, or keeps no pixels to hold. Who
    // ended that frame and has the same to draw may leave the backend alone
    // (no BeginFrame's drawing, no EndFrame).
    virtual std::uint64_t KeptFrame() const { return 0; }
    // A kept frame may be drawn over in part: what is not drawn again keeps
    // its pixels (a GPU's back buffer does not after presenting: a window
    // on one draws on a texture of its own for this).
    virtual bool RedrawsInPart() const { return false; }
    // A copy of the screen's pixels as they stand now, drawn or not, for
    // putting back in part: its number (no other copy of any backend has
    // it), 0 where the backend keeps none. A new copy replaces the last.
    virtual std::uint64_t KeepScreen() { return 0; }
    // The copy the backend holds; 0 once none is (the screen's size changed).
    virtual std::uint64_t KeptScreen() const { return 0; }
    // The copy's pixels back on the screen inside the rectangle, as they
    // are, not blended.
    virtual void DrawKeptScreen(const RectInt& rect) { (void)rect; }
    // Cut by a clip, the draw leaves inside it the pixels it leaves drawn
    // whole (a turned or stretched copy sampled from where the clip starts
    // would not).
    virtual bool SameUnderClip(const DrawCommand& command) const
    {
        (void)command;
        return false;
    }
    // The pixels the draw, on the target in use, leaves as they would be
    // whatever lay beneath (an opaque copy drawn untinted): a clear just
    // before it inside them is lost under it. False where none is known.
    virtual bool CoversWhole(const DrawCommand& command, RectInt& covered) const
    {
        (void)command;
        (void)covered;
        return false;
    }
};

} // namespace Engine
