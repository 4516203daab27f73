#pragma once

#include "Tween/Path.h"
#include "Tween/Tween.h"

#include <functional>

namespace Engine {

// Moves a position along a path. The getter and setter decide whether it is
// a world or a local position; IsLocal records which.
class PathTweener final : public Tween {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PathTweener(Getter getter, Setter setter, Path path, float duration, EPathMode pathMode = EPathMode::Full3D);

    PathTweener& SetPathMode(EPathMode mode);
    PathTweener& SetLocal(bool local);

    const Path& GetPath() const { return _path; }
    EPathMode PathMode() const { return _pathMode; }
    bool IsLocal() const { return _isLocal; }

protected:
    void Startup() override;
    void Advance(int loopIndex, float fromPos, float toPos, bool loopStart) override;

private:
    Getter _getter;
    Setter _setter;
    Path _path;
    EPathMode _pathMode;
    bool _isLocal = false;
};

} // namespace Engine
