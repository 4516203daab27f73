#pragma once

#include <string_view>

namespace Norvellan::Match3Core {

class BaseMechDescriptor;

// Who a mech is. BaseMech answers it; the interfaces that need the identity
// (goals, input) derive from it virtually, so a mech answers it once.
class IMech {
public:
    virtual ~IMech() = default;
    virtual int Id() const = 0;
    virtual const BaseMechDescriptor* Descriptor() const = 0;
    virtual std::string_view Name() const = 0;
};

} // namespace Norvellan::Match3Core
