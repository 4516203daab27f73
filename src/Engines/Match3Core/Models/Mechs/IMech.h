#pragma once

#include <string_view>

namespace Norvellan::Match3Core {

class BaseMechDescriptor;

class IMech {
public:
    virtual ~IMech() = default;
    virtual int Id() const = 0;
    virtual const BaseMechDescriptor* Descriptor() const = 0;
    virtual std::string_view Name() const = 0;
};

} // namespace Norvellan::Match3Core
