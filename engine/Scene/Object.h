#pragma once

#include <memory>

namespace Engine {

// Shared liveness record of an engine object. Weak references watch it, so a
// destroyed object is detected even after its memory has been freed.
struct ObjectLife {
    bool destroyed = false;
};

// Base of scene objects and components: something that can be destroyed and
// whose destruction others can test through a Ref.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return _life->destroyed; }
    std::weak_ptr<const ObjectLife> LifeToken() const { return _life; }

    // Destroys a scene object (with its children) or a component: the
    // destroy hooks run now, the memory is freed at the end of the frame.
    // Null and already destroyed objects are ignored.
    static void Destroy(Object* object);

protected:
    Object();
    void MarkDestroyed() { _life->destroyed = true; }
    virtual void PerformDestroy() = 0;

private:
    std::shared_ptr<ObjectLife> _life;
};

// Weak reference to an engine object: Get() answers null once the object has
// been destroyed. This is the engine's test for a destroyed object.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object)
    {
        if (object)
            _life = object->LifeToken();
    }

    T* Get() const
    {
        if (!_object)
            return nullptr;
        auto life = _life.lock();
        return life && !life->destroyed ? _object : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // The address the reference was made from, alive or not (identity only).
    T* Raw() const { return _object; }

    bool operator==(const Ref& other) const { return _object == other._object; }

private:
    T* _object = nullptr;
    std::weak_ptr<const ObjectLife> _life;
};

} // namespace Engine
