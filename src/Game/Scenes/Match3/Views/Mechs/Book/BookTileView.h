#pragma once

#include "Engines/Match3/Models/Mechs/Book/BookTile.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

#include <vector>

namespace Norvellan::Game {

class M3GfxImage;

// The pooled view of a book lying on the board: the book of its colour,
// redrawn when a shuffle recolours it; a flight takes the picture away.
class BookTileView final : public TileViewOf<Match3::BookTile>, public TileElementColoredView {
public:
    void ShowAppear(float) override {}
    void ShowBlow() override {}
    M3GfxAnimation* UnlinkMainAnimForEmergence() override { return nullptr; }
    void UpdateContentColor() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // Hands the picture over; the caller gives it back to its pool.
    M3GfxImage* DisconnectAndGetView();

    M3GfxImage* Image() const { return _image; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    M3GfxImage* _image = nullptr;
};

} // namespace Norvellan::Game
