#pragma once

#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3TypeName.h"

#include <concepts>
#include <type_traits>

namespace Norvellan::Match3Core {

// A snapshot record as the type its owner made in CreateState. A record of
// another kind means a snapshot applied to the wrong owner: an engine fault
// naming the owner and the expected type, not a bare std::bad_cast.
template <class TState, class TOwner, class TBaseState>
    requires std::derived_from<TState, std::remove_const_t<TBaseState>>
auto& TypedState(const TOwner& owner, TBaseState& state)
{
    using Target = std::conditional_t<std::is_const_v<TBaseState>, const TState, TState>;
    if (auto* typed = dynamic_cast<Target*>(&state))
        return *typed;
    throw M3Exception(owner, "state record of another kind!", FullTypeName<TState>());
}

} // namespace Norvellan::Match3Core
