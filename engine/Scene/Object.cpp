#include "Scene/Object.h"

namespace Engine {

Object::Object() : _life(std::make_shared<ObjectLife>()) {}

Object::~Object()
{
    // Freed without Destroy (scene reset, shut-down): references still see it go.
    _life->destroyed = true;
}

void Object::Destroy(Object* object)
{
    if (!object || object->IsDestroyed())
        return;
    object->PerformDestroy();
}

} // namespace Engine
