#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Norvellan::Match3 {

namespace Detail {

template <std::size_t... Sites, class Mech, class Call>
[[gnu::always_inline]] inline bool CallHookSites(const std::vector<Mech*>& mechs, Call& call,
                                                 std::index_sequence<Sites...>)
{
    return ((Sites >= mechs.size() || call(*mechs[Sites])) && ...);
}

} // namespace Detail

// Calls call(mech) for the mechs in order while it returns true; false when
// one returned false. A hook list
// is fixed from the round's start, so each of the first SITES mechs is called
// from a site of its own: that site's indirect call always reaches the same
// mech and is predicted, where one shared site would go to another mech
// every time. The rest share a loop. The list is read by index, as a loop
// over it would: a call that clears the round empties it.
template <std::size_t SITES, class Mech, class Call>
[[gnu::always_inline]] inline bool CallHookMechs(const std::vector<Mech*>& mechs, Call&& call)
{
    if (!Detail::CallHookSites(mechs, call, std::make_index_sequence<SITES>{}))
        return false;
    for (std::size_t i = SITES; i < mechs.size(); ++i)
        if (!call(*mechs[i]))
            return false;
    return true;
}

} // namespace Norvellan::Match3
