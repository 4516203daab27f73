#pragma once

namespace Norvellan::Match3Core {

// A reference to a pooled object (a tile) that answers null once the object
// has gone back to its pool or been issued again. Pooled objects carry a
// number that is 0 while they rest in the pool and new each time they are
// taken out; the reference keeps the number it saw and trusts the object only
// while it still carries it. Holding one costs nothing: the object is never
// looked up, only its number compared.
// T needs only be declared where a reference is held; Id() is read where it
// is taken or asked.
template <class T>
class M3PooledRef {
public:
    M3PooledRef() = default;
    M3PooledRef(T* object) : _object(object), _id(object ? object->Id() : 0) {}
    M3PooledRef(T& object) : M3PooledRef(&object) {}

    // The object while it is the one referred to; null after release or reuse.
    T* Get() const { return _object && _id != 0 && _object->Id() == _id ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // The number the object had when referred to; 0 for none.
    int Id() const { return _id; }

    void Reset()
    {
        _object = nullptr;
        _id = 0;
    }

private:
    T* _object = nullptr;
    int _id = 0;
};

} // namespace Norvellan::Match3Core
