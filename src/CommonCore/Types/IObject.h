#pragma once

#include <string>

namespace Norvellan::Core {

// A node of an object tree: disposing it disposes its children.
class IObject {
public:
    virtual ~IObject() = default;

    virtual void Dispose() = 0;
    virtual IObject* Parent() const = 0;
    virtual bool Disposed() const = 0;
    virtual std::string Name() const = 0;
};

} // namespace Norvellan::Core
