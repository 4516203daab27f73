#pragma once

#include "Engines/Match3Core/Models/Tiles/BaseTile.h"
#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <typeinfo>
#include <vector>

namespace Norvellan::Match3Core {

// Translates between the tiles mechs refer to and the tile records of a round
// snapshot. Valid only inside the round's SaveState (tiles carry their record
// in tempState) and LoadState (records carry their new tile in tempTile).
// Targets are std::vector or the engine's ordered set (anything with
// push_back or Add); a set drops a repeated element.
class StateTool {
public:
    // The tile's record; none for no tile, and for a tile that is not among
    // the round's existent tiles.
    static BaseTileState* SaveTile(const BaseTile* srcTile) { return srcTile ? srcTile->tempState : nullptr; }

    // The tile made from the record, as a T (std::bad_cast when it is not
    // one); none for no record.
    template <class T>
    static T* LoadTile(const BaseTileState* srcTileState)
    {
        if (!srcTileState || !srcTileState->tempTile)
            return nullptr;
        T* tile = dynamic_cast<T*>(srcTileState->tempTile);
        if (!tile)
            throw std::bad_cast();
        return tile;
    }

    template <class TSource>
    static void SaveTileCollection(const TSource& sourceCollection, std::vector<BaseTileState*>& destList)
    {
        destList.clear();
        for (const auto* tile : sourceCollection)
            destList.push_back(SaveTile(tile));
    }

    template <class T, class TTarget>
    static void LoadTileCollection(TTarget& targetCollection, const std::vector<BaseTileState*>& srcList)
    {
        ClearTarget(targetCollection);
        for (const BaseTileState* tileState : srcList)
            AddTo(targetCollection, LoadTile<T>(tileState));
    }

    template <class T, class TSource>
    static void SaveCollection(const TSource& sourceCollection, std::vector<T>& destList)
    {
        destList.clear();
        for (const auto& element : sourceCollection)
            destList.push_back(element);
    }

    template <class T, class TTarget>
    static void LoadCollection(TTarget& targetCollection, const std::vector<T>& srcList)
    {
        ClearTarget(targetCollection);
        for (const T& element : srcList)
            AddTo(targetCollection, element);
    }

    static void SaveCountRelation(const M3CountRelation& sourceRelation, M3CountRelationState& destRelationState)
    {
        destRelationState.currentCount = sourceRelation.CurrentCount;
        destRelationState.totalCount = sourceRelation.TotalCount;
    }

    static void LoadCountRelation(M3CountRelation& targetRelation, const M3CountRelationState& srcRelationState)
    {
        targetRelation.CurrentCount = srcRelationState.currentCount;
        targetRelation.TotalCount = srcRelationState.totalCount;
    }

private:
    template <class TTarget>
    static void ClearTarget(TTarget& target)
    {
        if constexpr (requires { target.clear(); })
            target.clear();
        else
            target.Clear();
    }

    template <class TTarget, class TElement>
    static void AddTo(TTarget& target, TElement&& element)
    {
        if constexpr (requires { target.push_back(element); })
            target.push_back(std::forward<TElement>(element));
        else
            target.Add(std::forward<TElement>(element));
    }
};

} // namespace Norvellan::Match3Core
