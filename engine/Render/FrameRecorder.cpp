#include "Render/FrameRecorder.h"

#include "Core/Hash.h"
#include "Render/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace Engine {

void FrameRecorder::Begin(const IRenderBackend& backend)
{
    _current = 1 - _current;
    Record& record = _records[_current];
    record.stepCount = 0;
    record.targetCount = 0;
    record.drawCount = 0;
    record.vertices.Clear();
    record.width = backend.Width();
    record.height = backend.Height();
    record.cleared = true;
    record.touchedCount = 0;
    // A frame starts on the screen, as the backend's BeginFrame leaves it.
    record.target.clear();
    record.open = {0, 0, record.width, record.height};
    record.recorded = true;
    _backend = &backend;
}

FrameRecorder::Step& FrameRecorder::AddStep(EStep kind)
{
    Record& record = _records[_current];
    if (record.stepCount == record.steps.size()) {
        record.steps.emplace_back();
        record.keys.emplace_back();
    }
    Step& step = record.steps[record.stepCount++];
    // Whole, as MaybeSame reads every field.
    step = Step{};
    step.kind = kind;
    return step;
}

void FrameRecorder::SetTarget(const std::string& name)
{
    Record& record = _records[_current];
    if (record.targetCount == record.targets.size())
        record.targets.emplace_back();
    record.targets[record.targetCount] = name;
    AddStep(EStep::SetTarget).index = record.targetCount++;
    record.target = name;
    record.open = {0, 0, record.width, record.height};
}

void FrameRecorder::Touch(bool wholeClear)
{
    Record& record = _records[_current];
    const auto end = record.touched.begin() + static_cast<std::ptrdiff_t>(record.touchedCount);
    if (std::find(record.touched.begin(), end, record.target) != end)
        return;
    if (!wholeClear)
        record.cleared = false;
    if (record.touchedCount == record.touched.size())
        record.touched.emplace_back();
    record.touched[record.touchedCount++] = record.target;
}

void FrameRecorder::Clear(Color color, RectInt viewport)
{
    Record& record = _records[_current];
    Step& step = AddStep(EStep::Clear);
    step.color = color;
    step.rect = viewport;
    Touch(viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.width >= record.width
        && viewport.y + viewport.height >= record.height);
}

void FrameRecorder::SetViewport(RectInt viewport)
{
    AddStep(EStep::SetViewport).rect = viewport;
    _records[_current].open = viewport;
}

void FrameRecorder::Draw(const DrawCommand& command)
{
    // A draw at no alpha changes no pixel: it is no step of the frame.
    if (Color32::From(command.color).a == 0)
        return;
    Touch(false);
    Record& record = _records[_current];
    if (record.drawCount == record.draws.size())
        record.draws.emplace_back();
    Drawn& drawn = record.draws[record.drawCount];
    drawn.command = command;
    // The vertices are the list's, refilled by the next renderer: the
    // record's own store keeps a copy.
    drawn.command.vertices = {};
    if (!command.vertices.empty())
        record.vertices.Append(drawn.command, command.vertices, [&record](const auto& move) {
            for (std::size_t i = 0; i < record.drawCount; ++i)
                move(record.draws[i].command);
        });
    drawn.textureVersion = command.texture ? command.texture->Version() : 0;
    drawn.footprintState = Drawn::EFootprint::Unknown;
    Step& step = AddStep(EStep::Draw);
    step.index = record.drawCount++;
    step.rect = record.open;
    step.texture = command.texture.get();
    step.corner = command.corners[0];
}

std::shared_ptr<Texture2D> FrameRecorder::ReadPixels(const std::string& target)
{
    // The backend is only read here, never drawn on.
    return const_cast<IRenderBackend*>(_backend)->ReadPixels(target);
}

bool FrameRecorder::SameDraw(const Drawn& a, const Drawn& b)
{
    const DrawCommand& x = a.command;
    const DrawCommand& y = b.command;
    return x.kind == y.kind && x.texture == y.texture && a.textureVersion == b.textureVersion && x.source == y.source
        && std::equal(std::begin(x.corners), std::end(x.corners), std::begin(y.corners))
        && std::equal(x.vertices.begin(), x.vertices.end(), y.vertices.begin(), y.vertices.end())
        && x.color == y.color && x.text == y.text && x.pixelHeight == y.pixelHeight && x.align == y.align;
}

bool FrameRecorder::SameStep(const Record& a, const Step& x, const Record& b, const Step& y)
{
    if (x.kind != y.kind)
        return false;
    switch (x.kind) {
    case EStep::SetTarget:
        return a.targets[x.index] == b.targets[y.index];
    case EStep::Clear:
        return x.rect == y.rect && x.color == y.color;
    case EStep::SetViewport:
        return x.rect == y.rect;
    case EStep::Draw:
        return x.texture == y.texture && x.corner == y.corner && x.rect == y.rect
            && SameDraw(a.draws[x.index], b.draws[y.index]);
    }
    return false;
}

std::uint32_t FrameRecorder::StepKey(const Step& step)
{
    // A zero's sign dropped, as == drops it.
    const auto bits = [](float v) { return std::uint64_t{std::bit_cast<std::uint32_t>(v + 0.0f)}; };
    return static_cast<std::uint32_t>(FoldWords({static_cast<std::uint64_t>(step.kind),
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(step.texture)), bits(step.corner.x),
        bits(step.corner.y), HashWord(step.rect.x), HashWord(step.rect.y), HashWord(step.rect.width),
        HashWord(step.rect.height)}));
}

bool FrameRecorder::SameAsBefore() const
{
    const Record& now = _records[_current];
    const Record& before = _records[1 - _current];
    if (!before.recorded || !now.cleared || now.width != before.width || now.height != before.height
        || now.stepCount != before.stepCount || now.drawCount != before.drawCount)
        return false;
    for (std::size_t i = 0; i < now.stepCount; ++i) {
        if (!SameStep(now, now.steps[i], before, before.steps[i]))
            return false;
    }
    return true;
}

namespace {

RectInt Union(const RectInt& a, const RectInt& b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}

} // namespace

bool FrameRecorder::Footprint(const DrawCommand& command, RectInt& footprint)
{
    const Vector2* first = nullptr;
    const Vector2* last = nullptr;
    switch (command.kind) {
    case EDrawKind::Text:
        return false;
    case EDrawKind::Quad:
        first = std::begin(command.corners);
        last = std::end(command.corners);
        break;
    case EDrawKind::Triangles:
        if (command.vertices.empty()) {
            footprint = {};
            return true;
        }
        first = command.vertices.data();
        last = first + command.vertices.size();
        break;
    }
    float x0 = first->x, y0 = first->y, x1 = first->x, y1 = first->y;
    for (const Vector2* v = first; v != last; ++v) {
        if (!std::isfinite(v->x) || !std::isfinite(v->y))
            return false;
        x0 = std::min(x0, v->x);
        y0 = std::min(y0, v->y);
        x1 = std::max(x1, v->x);
        y1 = std::max(y1, v->y);
    }
    // Far outside any screen: not worth a rectangle of its own.
    constexpr float FAR = 1.0e6f;
    if (x0 < -FAR || y0 < -FAR || x1 > FAR || y1 > FAR)
        return false;
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int top = static_cast<int>(std::floor(y0)) - 1;
    footprint = {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
    return true;
}

bool FrameRecorder::Footprint(const Drawn& drawn, RectInt& footprint)
{
    if (drawn.footprintState == Drawn::EFootprint::Unknown)
        drawn.footprintState = Footprint(drawn.command, drawn.footprint) ? Drawn::EFootprint::Known
                                                                         : Drawn::EFootprint::None;
    footprint = drawn.footprint;
    return drawn.footprintState == Drawn::EFootprint::Known;
}

bool FrameRecorder::Damage(const IRenderBackend& backend, std::vector<RectInt>& damage, std::size_t keptSteps) const
{
    const Record& now = _records[_current];
    const Record& before = _records[1 - _current];
    damage.clear();
    if (!before.recorded || !now.cleared || !before.cleared || now.width != before.width
        || now.height != before.height)
        return false;
    for (const Record* record : {&now, &before}) {
        for (std::size_t i = 0; i < record->targetCount; ++i) {
            if (!record->targets[i].empty())
                return false;
        }
    }
    // Draws one after another mostly lie side by side (a board's cells): a
    // rectangle that meets the one before joins it as it comes, so the
    // merge below starts from a few instead of one for each draw.
    RectInt joined;
    const auto join = [&damage, &joined](const RectInt& rect) {
        if (!joined.Intersection(rect).Empty()) {
            joined = Union(joined, rect);
            return;
        }
        if (!joined.Empty())
            damage.push_back(joined);
        joined = rect;
    };
    const auto add = [&](const Record& record, const Step& step) {
        switch (step.kind) {
        case EStep::SetTarget:
        case EStep::SetViewport:
            // Their effect is each draw's clip, compared with the draw.
            return true;
        case EStep::Clear:
            if (!step.rect.Empty())
                join(step.rect);
            return true;
        case EStep::Draw:
            break;
        }
        RectInt footprint;
        if (!Footprint(record.draws[step.index], footprint))
            return false;
        if (!footprint.Empty())
            join(footprint);
        return true;
    };
    // The steps both records take in the same order are the same pixels;
    // the rest are the change. Walked side by side, a run that came or went
    // is found by looking a little way ahead on both sides.
    constexpr std::size_t LOOK_AHEAD = 48;
    // Where all moved (a board shaken) no step is found ahead: keys side by
    // side are read there instead of the steps, each found once, from where
    // the walk is (it never goes back).
    std::size_t keyedNow = 0;
    std::size_t keyedBefore = 0;
    const auto keyed = [](const Record& record, std::size_t& keyedTo, std::size_t from) {
        keyedTo = std::max(keyedTo, from);
        for (const std::size_t to = std::min(from + LOOK_AHEAD + 1, record.stepCount); keyedTo < to; ++keyedTo)
            record.keys[keyedTo] = StepKey(record.steps[keyedTo]);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < now.stepCount && j < before.stepCount) {
        if (SameStep(now, now.steps[i], before, before.steps[j])) {
            ++i;
            ++j;
            continue;
        }
        std::size_t skipNow = 0;
        std::size_t skipBefore = 0;
        keyed(now, keyedNow, i);
        keyed(before, keyedBefore, j);
        const std::uint32_t keyNow = now.keys[i];
        const std::uint32_t keyBefore = before.keys[j];
        for (std::size_t d = 1; d <= LOOK_AHEAD; ++d) {
            if (j + d < before.stepCount && before.keys[j + d] == keyNow
                && MaybeSame(now.steps[i], before.steps[j + d])
                && SameStep(now, now.steps[i], before, before.steps[j + d])) {
                skipBefore = d;
                break;
            }
            if (i + d < now.stepCount && now.keys[i + d] == keyBefore && MaybeSame(now.steps[i + d], before.steps[j])
                && SameStep(now, now.steps[i + d], before, before.steps[j])) {
                skipNow = d;
                break;
            }
        }
        if (skipNow == 0 && skipBefore == 0)
            skipNow = skipBefore = 1;
        for (; skipNow > 0; --skipNow)
            if (!add(now, now.steps[i++]))
                return false;
        for (; skipBefore > 0; --skipBefore)
            if (!add(before, before.steps[j++]))
                return false;
    }
    for (; i < now.stepCount; ++i)
        if (!add(now, now.steps[i]))
            return false;
    for (; j < before.stepCount; ++j)
        if (!add(before, before.steps[j]))
            return false;
    if (!joined.Empty())
        damage.push_back(joined);
    // Rectangles that meet become one; past a few dozen the whole change is
    // one rectangle (each is a pass over the record).
    const auto merge = [&damage] {
        // A pass grows a rectangle by all those it meets after it; passes
        // repeat while one grew, as it may then meet one passed before (the
        // rectangles left are the same whichever order they meet in).
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t a = 0; a < damage.size(); ++a) {
                for (std::size_t b = a + 1; b < damage.size();) {
                    if (damage[a].Intersection(damage[b]).Empty()) {
                        ++b;
                        continue;
                    }
                    damage[a] = Union(damage[a], damage[b]);
                    damage[b] = damage.back();
                    damage.pop_back();
                    merged = true;
                }
            }
        }
        if (damage.size() > MAX_DAMAGE_RECTS) {
            RectInt all = damage.front();
            for (const RectInt& r : damage)
                all = Union(all, r);
            damage.assign(1, all);
        }
    };
    merge();
    // Draws a rectangle would cut where that changes their pixels widen it
    // to their whole footprint, until none is left cut. Those of a kept
    // start are put back whole.
    const std::size_t firstDrawn = DrawsBefore(keptSteps);
    for (bool widened = !damage.empty(); widened;) {
        widened = false;
        for (std::size_t i = firstDrawn; i < now.drawCount; ++i) {
            RectInt footprint;
            if (!Footprint(now.draws[i], footprint) || backend.SameUnderClip(now.draws[i].command))
                continue;
            for (RectInt& rect : damage) {
                const RectInt cut = footprint.Intersection(rect);
                if (!cut.Empty() && cut != footprint) {
                    rect = Union(rect, footprint);
                    widened = true;
                }
            }
        }
        if (widened)
            merge();
    }
    const RectInt screen{0, 0, now.width, now.height};
    std::size_t kept = 0;
    for (const RectInt& rect : damage) {
        if (const RectInt cut = rect.Intersection(screen); !cut.Empty())
            damage[kept++] = cut;
    }
    damage.resize(kept);
    return true;
}

std::size_t FrameRecorder::SharedStart() const
{
    const Record& now = _records[_current];
    const Record& before = _records[1 - _current];
    if (!before.recorded || !now.cleared || now.width != before.width || now.height != before.height)
        return 0;
    // On the screen alone: a named target's pixels are not the screen's.
    const std::size_t shorter = std::min(now.stepCount, before.stepCount);
    std::size_t shared = 0;
    std::size_t afterDraw = 0;
    for (; shared < shorter && SameStep(now, now.steps[shared], before, before.steps[shared]); ++shared) {
        const Step& step = now.steps[shared];
        if (step.kind == EStep::SetTarget && !now.targets[step.index].empty())
            break;
        if (step.kind == EStep::Draw)
            afterDraw = shared + 1;
    }
    // Every target of a cleared record is cleared whole before it is drawn
    // on, so a start that draws holds the screen's clear.
    return afterDraw;
}

std::size_t FrameRecorder::DrawsBefore(std::size_t step) const
{
    const Record& record = _records[_current];
    std::size_t draws = 0;
    for (std::size_t i = 0; i < step && i < record.stepCount; ++i)
        draws += record.steps[i].kind == EStep::Draw ? 1 : 0;
    return draws;
}

RectInt FrameRecorder::OpenAt(std::size_t step) const
{
    const Record& record = _records[_current];
    RectInt open{0, 0, record.width, record.height};
    for (std::size_t i = 0; i < step && i < record.stepCount; ++i) {
        if (record.steps[i].kind == EStep::SetTarget)
            open = {0, 0, record.width, record.height};
        else if (record.steps[i].kind == EStep::SetViewport)
            open = record.steps[i].rect;
    }
    return open;
}

bool FrameRecorder::PaintedOver(const IRenderBackend& backend, std::size_t clear, const RectInt& filled, std::size_t to) const
{
    const Record& record = _records[_current];
    to = std::min(to, record.stepCount);
    for (std::size_t i = clear + 1; i < to; ++i) {
        const Step& step = record.steps[i];
        if (step.kind == EStep::SetViewport)
            continue;
        RectInt covered;
        // The draw is cut by its viewport.
        return step.kind == EStep::Draw && backend.CoversWhole(record.draws[step.index].command, covered)
            && covered.Intersection(step.rect).Contains(filled);
    }
    return false;
}

void FrameRecorder::Replay(IRenderBackend& backend, std::size_t from, std::size_t to) const
{
    const Record& record = _records[_current];
    to = std::min(to, record.stepCount);
    for (std::size_t i = from; i < to; ++i) {
        const Step& step = record.steps[i];
        switch (step.kind) {
        case EStep::SetTarget:
            backend.SetTarget(record.targets[step.index]);
            break;
        case EStep::Clear:
            if (!PaintedOver(backend, i, step.rect, to))
                backend.Clear(step.color, step.rect);
            break;
        case EStep::SetViewport:
            backend.SetViewport(step.rect);
            break;
        case EStep::Draw:
            backend.Draw(record.draws[step.index].command);
            break;
        }
    }
}

void FrameRecorder::Replay(IRenderBackend& backend, const RectInt& inside, std::size_t from) const
{
    const Record& record = _records[_current];
    // A frame starts with the whole screen open, as the backend's BeginFrame
    // leaves it; a later start, as the steps before it leave it.
    RectInt open = from == 0 ? inside : OpenAt(from).Intersection(inside);
    if (!open.Empty())
        backend.SetViewport(open);
    for (std::size_t i = from; i < record.stepCount; ++i) {
        const Step& step = record.steps[i];
        switch (step.kind) {
        case EStep::SetTarget:
            backend.SetTarget(record.targets[step.index]);
            open = inside;
            backend.SetViewport(open);
            break;
        case EStep::Clear:
            if (const RectInt cut = step.rect.Intersection(inside); !cut.Empty() && !PaintedOver(backend, i, cut))
                backend.Clear(step.color, cut);
            break;
        case EStep::SetViewport:
            open = step.rect.Intersection(inside);
            if (!open.Empty())
                backend.SetViewport(open);
            break;
        case EStep::Draw: {
            if (open.Empty())
                break;
            const Drawn& drawn = record.draws[step.index];
            RectInt footprint;
            if (Footprint(drawn, footprint) && footprint.Intersection(open).Empty())
                break;
            backend.Draw(drawn.command);
            break;
        }
        }
    }
}

} // namespace Engine
