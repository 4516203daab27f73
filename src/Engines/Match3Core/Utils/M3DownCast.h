#pragma once

#include <type_traits>
#include <typeinfo>

namespace Norvellan::Match3Core {

// dynamic_cast's answer for a cast down from a polymorphic base. An object
// whose class is exactly T, reached without a virtual base, is answered by
// one type_info compare where dynamic_cast walks the hierarchy and compares
// type names; for a final T that compare is the whole answer. Tiles are cast
// this way each time they are made and given back to their pool.
template <class T, class TBase>
T* M3DownCast(TBase* object)
{
    if constexpr (requires { static_cast<T*>(object); }) {
        if (object == nullptr)
            return nullptr;
        if (typeid(*object) == typeid(T))
            return static_cast<T*>(object);
        if constexpr (std::is_final_v<T>)
            return nullptr;
        else
            return dynamic_cast<T*>(object);
    } else {
        return dynamic_cast<T*>(object);
    }
}

} // namespace Norvellan::Match3Core
