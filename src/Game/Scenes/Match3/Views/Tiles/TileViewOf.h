#pragma once

#include "Game/Scenes/Match3/Views/Tiles/TileView.h"

#include <typeinfo>

namespace Norvellan::Game {

// A tile view of one tile class: Tile holds the same tile typed.
template <typename T>
class TileViewOf : public TileView {
public:
    // std::bad_cast for a tile of another class.
    void SetTile(Match3::Tile* tile) override
    {
        T* typed = tile ? dynamic_cast<T*>(tile) : nullptr;
        if (tile && !typed)
            throw std::bad_cast();
        TileView::SetTile(tile);
        _typedTile = typed;
    }
    T* Tile() const { return _typedTile; }

private:
    T* _typedTile = nullptr;
};

} // namespace Norvellan::Game
