/*
 * Moves a position along a Path: Startup reads the current position and prepares the path from it,
 * then Advance eases the loop position into a length fraction and passes the resulting point to
 * the setter. Easing overshoot is lost, since GetPoint stops at the ends.
 */
#include "Tween/PathTweener.h"

namespace Engine {

PathTweener::PathTweener(Getter getter, Setter setter, Path path, float duration, EPathMode pathMode)
    : _getter(std::move(getter)), _setter(std::move(setter)), _path(std::move(path)), _pathMode(pathMode)
{
    SetLoopDuration(duration >= 0.0f ? duration : 0.0f); // NaN too: it would never end
}

PathTweener& PathTweener::SetPathMode(EPathMode mode)
{
    _pathMode = mode;
    return *this;
}

PathTweener& PathTweener::SetLocal(bool local)
{
    _isLocal = local;
    return *this;
}

void PathTweener::Startup() { _path.Prepare(_getter(), IsRelative()); }

void PathTweener::Advance(int loopIndex, float, float toPos, bool)
{
    Vector3 point = _path.GetPoint(EasedFraction(loopIndex, toPos));
    // Each finished loop adds the whole start-to-end offset: with ends 5 apart, loop 2 is shifted
    // by 10.
    if (LoopType() == ELoopType::Incremental && loopIndex > 0)
        point += (_path.GetPoint(1.0f) - _path.GetPoint(0.0f)) * static_cast<float>(loopIndex);
    _setter(point);
}

} // namespace Engine
