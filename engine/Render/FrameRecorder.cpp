#include "Render/FrameRecorder.h"

#include "Render/Texture2D.h"

#include <algorithm>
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
    record.width = backend.Width();
    record.height = backend.Height();
    record.cleared = true;
    record.touchedCount = 0;
    // A frame starts on the screen, as the backend's BeginFrame leaves it.
    record.target.clear();
    record.recorded = true;
    _backend = &backend;
}

FrameRecorder::Step& FrameRecorder::AddStep(EStep kind)
{
    Record& record = _records[_current];
    if (record.stepCount == record.steps.size())
        record.steps.emplace_back();
    Step& step = record.steps[record.stepCount++];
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
}

void FrameRecorder::Draw(const DrawCommand& command)
{
    Touch(false);
    Record& record = _records[_current];
    if (record.drawCount == record.draws.size())
        record.draws.emplace_back();
    Drawn& drawn = record.draws[record.drawCount];
    drawn.command = command;
    drawn.textureVersion = command.texture ? command.texture->Version() : 0;
    AddStep(EStep::Draw).index = record.drawCount++;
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
        && std::equal(std::begin(x.corners), std::end(x.corners), std::begin(y.corners)) && x.vertices == y.vertices
        && x.color == y.color && x.text == y.text && x.pixelHeight == y.pixelHeight && x.align == y.align;
}

bool FrameRecorder::SameAsBefore() const
{
    const Record& now = _records[_current];
    const Record& before = _records[1 - _current];
    if (!before.recorded || !now.cleared || now.width != before.width || now.height != before.height
        || now.stepCount != before.stepCount || now.drawCount != before.drawCount)
        return false;
    for (std::size_t i = 0; i < now.stepCount; ++i) {
        const Step& a = now.steps[i];
        const Step& b = before.steps[i];
        if (a.kind != b.kind)
            return false;
        switch (a.kind) {
        case EStep::SetTarget:
            if (now.targets[a.index] != before.targets[b.index])
                return false;
            break;
        case EStep::Clear:
            if (a.rect != b.rect || !(a.color == b.color))
                return false;
            break;
        case EStep::SetViewport:
            if (a.rect != b.rect)
                return false;
            break;
        case EStep::Draw:
            if (!SameDraw(now.draws[a.index], before.draws[b.index]))
                return false;
            break;
        }
    }
    return true;
}

void FrameRecorder::Replay(IRenderBackend& backend) const
{
    const Record& record = _records[_current];
    for (std::size_t i = 0; i < record.stepCount; ++i) {
        const Step& step = record.steps[i];
        switch (step.kind) {
        case EStep::SetTarget:
            backend.SetTarget(record.targets[step.index]);
            break;
        case EStep::Clear:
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

} // namespace Engine
