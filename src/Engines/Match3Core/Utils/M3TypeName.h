#pragma once

#include <string>
#include <typeinfo>

namespace Norvellan::Match3Core {

// The readable full name of a type ("Norvellan::Match3Core::BoardLevelMech"),
// for fault texts that name the type a lookup asked for.
std::string DemangleTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName()
{
    return DemangleTypeName(typeid(T));
}

} // namespace Norvellan::Match3Core
