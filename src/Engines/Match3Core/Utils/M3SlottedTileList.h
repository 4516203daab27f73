#pragma once

#include "Engines/Match3Core/Models/Tiles/BaseTile.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {

// Tiles in the order they were listed, where taking one out costs no search
// and no shift: each tile holds its slot in the list (one slot member of the
// tile for each kind of list), a tile taken out leaves a hole, and the holes
// are closed, the order kept, when the list is next read whole. Lists that
// lose tiles on every kill and are read whole now and then pay one pass a
// read instead of a search and a shift a kill. A tile is listed at most once.
template <class TTile, std::uint32_t BaseTile::*Slot>
class M3SlottedTileList {
public:
    void Reserve(std::size_t count) { _slots.reserve(count); }

    void Add(TTile& tile)
    {
        static_cast<BaseTile&>(tile).*Slot = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back(&tile);
    }

    // False when the tile is not listed.
    bool Remove(const TTile& tile)
    {
        const std::uint32_t slot = static_cast<const BaseTile&>(tile).*Slot;
        if (slot >= _slots.size() || _slots[slot] != &tile)
            return false;
        _slots[slot] = nullptr;
        if (_holes == 0 || slot < _firstHole)
            _firstHole = slot;
        ++_holes;
        return true;
    }

    bool Contains(const TTile& tile) const
    {
        const std::uint32_t slot = static_cast<const BaseTile&>(tile).*Slot;
        return slot < _slots.size() && _slots[slot] == &tile;
    }

    // The listed tiles in order, without holes.
    const std::vector<TTile*>& Items() const
    {
        if (_holes != 0)
            CloseHoles();
        return _slots;
    }
    std::size_t Count() const { return _slots.size() - _holes; }
    bool Empty() const { return Count() == 0; }

    void Clear()
    {
        _slots.clear();
        _holes = 0;
    }
    // The container names, so that a round can keep the list between loads
    // (RoundKeptBuffers).
    void clear() { Clear(); }
    void swap(M3SlottedTileList& other) noexcept
    {
        _slots.swap(other._slots);
        std::swap(_holes, other._holes);
        std::swap(_firstHole, other._firstHole);
    }

    // Lists these tiles in this order instead (a snapshot load); a null
    // entry lists nothing.
    template <class TSource>
    void Assign(const TSource& tiles)
    {
        Clear();
        for (TTile* tile : tiles)
            if (tile != nullptr)
                Add(*tile);
    }

private:
    void CloseHoles() const
    {
        std::size_t kept = _firstHole;
        for (std::size_t slot = _firstHole; slot < _slots.size(); ++slot) {
            if (TTile* tile = _slots[slot]) {
                static_cast<BaseTile&>(*tile).*Slot = static_cast<std::uint32_t>(kept);
                _slots[kept++] = tile;
            }
        }
        _slots.resize(kept);
        _holes = 0;
    }

    // Mutable: a read closes the holes, which changes no tile's order.
    mutable std::vector<TTile*> _slots;
    mutable std::uint32_t _holes = 0;
    mutable std::uint32_t _firstHole = 0;
};

} // namespace Norvellan::Match3Core
