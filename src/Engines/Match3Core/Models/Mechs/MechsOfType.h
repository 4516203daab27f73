#pragma once

#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {

// The round mechs that are a T, in list order, as BaseMechApi::GetMechsOfType
// answers, written into list: a list the round keeps between loads
// (RoundKeptBuffers) is refilled without allocating.
template <class T>
void CollectMechsOfType(const BaseMechApi& api, std::vector<T*>& list)
{
    if (const BaseLevelRound* round = api.LevelRound())
        round->CollectMechsOfType(list);
    else
        list.clear();
}

// std::stable_sort for the few mechs (or records of mechs) of a load: an
// insertion sort, which keeps equal ones in order and needs no buffer.
template <class T, class Less>
void StableSortMechs(std::vector<T>& mechs, Less less)
{
    for (std::size_t i = 1; i < mechs.size(); ++i) {
        T mech = std::move(mechs[i]);
        std::size_t j = i;
        for (; j > 0 && less(mech, mechs[j - 1]); --j)
            mechs[j] = std::move(mechs[j - 1]);
        mechs[j] = std::move(mech);
    }
}

} // namespace Norvellan::Match3Core
