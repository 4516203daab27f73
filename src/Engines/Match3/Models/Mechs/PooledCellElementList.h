#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// The live one-cell elements of a levelled floor mech (grass, bushes,
// foliage) in list order, over a pool of element objects. TElement answers
// Cell() and Level().
template <class TElement>
class PooledCellElementList {
public:
    using Items = std::vector<std::unique_ptr<TElement>>;

    const Items& Elements() const { return _elements; }
    void Populate(int count) { _pool.Populate(count); }

    // A pooled element appended to the list; the caller loads it.
    TElement& Take()
    {
        _elements.push_back(_pool.GetItem());
        return *_elements.back();
    }
    // Out of the list, others keeping their order; hand it back with Release.
    std::unique_ptr<TElement> Detach(const TElement& element, const Match3Core::M3SenderTitle& owner)
    {
        const auto found = std::find_if(_elements.begin(), _elements.end(),
                                        [&element](const auto& owned) { return owned.get() == &element; });
        if (found == _elements.end())
            throw Match3Core::M3Exception(owner, "element is not on the board!");
        std::unique_ptr<TElement> owned = std::move(*found);
        _elements.erase(found);
        return owned;
    }
    void Release(std::unique_ptr<TElement> element) { _pool.ReleaseItem(std::move(element)); }
    // Every element back to the pool.
    void Clear()
    {
        for (auto& element : _elements)
            _pool.ReleaseItem(std::move(element));
        _elements.clear();
    }

    // Some element would be left behind by a switch from the current page area to the next.
    bool HasElementLeftBehind(const Match3Core::GridRect& currentPageArea, const Match3Core::GridRect& nextPageArea) const
    {
        return std::any_of(_elements.begin(), _elements.end(), [&](const auto& element) {
            const Match3Core::GridCell pos = element->Cell().Pos();
            return currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos);
        });
    }
    // The cell of the first level-1 element that no absorber hides from the
    // owner's hits, or null.
    BoardCell* FindFirstUnhiddenLevelOneCell(MechApi& api, const Match3Core::BaseMech& owner) const
    {
        auto* hitMech = dynamic_cast<Match3::HitMech*>(api.HitMech());
        for (const auto& element : _elements)
            if (element->Level() == 1 && (!hitMech || !hitMech->TestMechIsHidden(element->Cell(), owner)))
                return &element->Cell();
        return nullptr;
    }

    // A new element widens every open goal of the provider by one, and the
    // goal's destination hears of it.
    static void WidenOpenGoals(GoalMech* goalMech, IGoalProvideMech& provider)
    {
        if (!goalMech)
            return;
        for (Goal* goal : goalMech->EnumerateGoalsOfProvider(provider))
            if (!goal->IsComplete())
                goal->Progress.ShiftTotalCount(1);
        goalMech->TryIncrementGoalCount(provider, 0, 0);
    }

private:
    Items _elements;
    Match3Core::M3Pool<TElement> _pool{0};
};

} // namespace Norvellan::Match3
