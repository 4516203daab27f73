#pragma once

#include "Engines/Match3Core/Models/BaseMechApi.h"

#include <tuple>

namespace Norvellan::Match3Core {

// The working lists of a mech of kind TMech, kept by the round between its
// loads. A round makes its mechs anew on every load, and their lists would
// grow from nothing each time: the mech takes the kept ones at Init and
// gives its own back, emptied, at Dispose. Only the capacity passes from one
// load to the next, never an element. Without an api the lists are only
// emptied.
template <class TMech, class... TLists>
class RoundKeptBuffers {
public:
    static void Take(BaseMechApi* api, TLists&... lists)
    {
        if (api != nullptr)
            Swap(*api, lists...);
    }
    static void Give(BaseMechApi* api, TLists&... lists)
    {
        (lists.clear(), ...);
        if (api != nullptr)
            Swap(*api, lists...);
    }

private:
    static void Swap(BaseMechApi& api, TLists&... lists)
    {
        std::apply([&lists...](auto&... kept) { (kept.swap(lists), ...); }, api.RoundShared<RoundKeptBuffers>()._kept);
    }

    std::tuple<TLists...> _kept;
};

} // namespace Norvellan::Match3Core
