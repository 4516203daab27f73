#pragma once

#include "Render/DrawCommand.h"
#include "Render/IRenderBackend.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Stands in for a backend through one frame, taking its calls down, so the
// scene renderer can tell a frame identical to the one before and leave a
// backend that still shows that one alone. Two records take turns, each
// reused in place: a steady scene records without allocating.
class FrameRecorder final : public IRenderBackend {
public:
    // A new record for the backend's next frame, of its present size.
    void Begin(const IRenderBackend& backend);
    // The record just taken equals the one taken before it, and every target
    // it draws on is cleared whole first, so drawing it again over what the
    // last one left gives the same pixels.
    bool SameAsBefore() const;
    bool ClearsWhatItDraws() const { return _records[_current].cleared; }
    // The record's calls, in order, to the backend (its BeginFrame and
    // EndFrame are the caller's), from one step to another.
    void Replay(IRenderBackend& backend, std::size_t from = 0, std::size_t to = SIZE_MAX) const;
    // The steps at the start of the record just taken that the one before
    // takes too, on the screen alone, up to the last draw among them; 0 when
    // none draws or the record does not clear what it draws on. Drawn again
    // they leave the screen as they left it.
    std::size_t SharedStart() const;
    // The draws of the record's steps before this one.
    std::size_t DrawsBefore(std::size_t step) const;
    // The viewport the record's steps before this one leave open.
    RectInt OpenAt(std::size_t step) const;
    // The pixels in which the record just taken can differ from the one
    // before, when both draw on the screen alone, cleared whole, and differ
    // only in draws whose footprints are known: the steps the two records
    // do not share in order (a draw shared is the same under the same
    // viewport), old and new, widened over the draws it would cut that the
    // backend does not draw the same under a clip. False when anything else
    // differs: the whole frame is to be drawn. None: nothing differs. The
    // rectangles do not overlap.
    // With the screen's pixels after the first keptSteps put back whole
    // instead of drawn again, the draws among those need not be widened over.
    bool Damage(const IRenderBackend& backend, std::vector<RectInt>& damage, std::size_t keptSteps = 0) const;
    // Replay inside a rectangle alone: clears and viewports cut to it, draws
    // that cannot reach it left out. Over a backend that holds the frame
    // before, this leaves the pixels the whole record would; from a later
    // step, over one that holds there the pixels of the steps before it.
    void Replay(IRenderBackend& backend, const RectInt& inside, std::size_t from = 0) const;

    const char* Name() const override { return "recorder"; }
    int Width() const override { return _records[_current].width; }
    int Height() const override { return _records[_current].height; }
    void BeginFrame() override {}
    void SetTarget(const std::string& name) override;
    void Clear(Color color, RectInt viewport) override;
    void SetViewport(RectInt viewport) override;
    void Draw(const DrawCommand& command) override;
    void EndFrame() override {}
    // What the backend holds now: the record draws nothing until replayed.
    std::shared_ptr<Texture2D> ReadPixels(const std::string& target = {}) override;

private:
    // Past this many rectangles of change their bounds are redrawn instead.
    static constexpr std::size_t MAX_DAMAGE_RECTS = 32;
    enum class EStep : std::uint8_t { SetTarget, Clear, SetViewport, Draw };
    struct Step {
        EStep kind = EStep::Draw;
        std::size_t index = 0; // into targets or draws
        // A clear's or viewport's rectangle; the viewport a draw is cut by.
        RectInt rect;
        Color color;
        // A draw's texture and first corner: draws that differ mostly differ
        // in these, told apart here without reading the draw itself.
        const Texture2D* texture = nullptr;
        Vector2 corner;
    };
    struct Drawn {
        DrawCommand command;
        std::uint64_t textureVersion = 0;
        // The footprint, found once when first asked for.
        mutable RectInt footprint;
        enum class EFootprint : std::uint8_t { Unknown, Known, None };
        mutable EFootprint footprintState = EFootprint::Unknown;
    };
    struct Record {
        std::vector<Step> steps;
        std::size_t stepCount = 0;
        // Each step's StepKey (as many as steps), filled as the change is
        // looked for.
        mutable std::vector<std::uint32_t> keys;
        std::vector<std::string> targets;
        std::size_t targetCount = 0;
        std::vector<Drawn> draws;
        std::size_t drawCount = 0;
        // The draws' vertices.
        DrawVertexStore vertices;
        int width = 0;
        int height = 0;
        bool cleared = true;
        bool recorded = false;
        // Targets cleared whole or drawn on so far, and the one in use.
        std::vector<std::string> touched;
        std::size_t touchedCount = 0;
        std::string target;
        // The viewport later draws are cut by.
        RectInt open;
    };
    Step& AddStep(EStep kind);
    // The first touch of a target decides whether the frame depends on what
    // it held: only a clear of the whole target does not.
    void Touch(bool wholeClear);
    // Whether the first draw after a clear step, before any other target or
    // clear and before step to, paints over all the clear would fill: a
    // fill no pixel keeps (a background picture over the camera's colour).
    bool PaintedOver(const IRenderBackend& backend, std::size_t clear, const RectInt& filled,
        std::size_t to = SIZE_MAX) const;
    static bool SameDraw(const Drawn& a, const Drawn& b);
    static bool SameStep(const Record& a, const Step& x, const Record& b, const Step& y);
    // False where two steps differ in what they hold themselves (the first
    // test of SameStep, cheap enough for a long search).
    static bool MaybeSame(const Step& x, const Step& y)
    {
        return x.kind == y.kind && x.texture == y.texture && x.corner == y.corner && x.rect == y.rect;
    }
    // What MaybeSame reads folded into a word: steps it may call the same
    // have the same key.
    static std::uint32_t StepKey(const Step& step);
    // The whole pixels a draw may change, a pixel wider each side for
    // rounding; false for text, whose ink is only measured as it is drawn.
    static bool Footprint(const DrawCommand& command, RectInt& footprint);
    static bool Footprint(const Drawn& drawn, RectInt& footprint);

    Record _records[2];
    int _current = 0;
    const IRenderBackend* _backend = nullptr;
};

} // namespace Engine
