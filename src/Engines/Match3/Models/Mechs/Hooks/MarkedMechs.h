#pragma once

#include <vector>

namespace Norvellan::Match3 {

// Whether one of the mechs says yes, asking only those whose mark is up: a
// mech with its mark down has said it answers no for now. With crossCheck
// (development builds) the others are asked too, and `contradicted` (which
// throws) is called for one that says yes after all.
template <class Mech, class Marked, class Says, class Contradicted>
bool AnyMarkedMechSays(const std::vector<Mech*>& mechs, bool crossCheck, Marked marked, Says says,
                       Contradicted contradicted)
{
    for (Mech* mech : mechs) {
        if (marked(*mech)) {
            if (says(*mech))
                return true;
        } else if (crossCheck && says(*mech)) {
            contradicted();
        }
    }
    return false;
}

} // namespace Norvellan::Match3
