#pragma once

namespace Norvellan::Game {

class M3GfxAnimation;

// The tile view of a colour tile, as the match and shuffle views use it.
class IColoredTileView {
public:
    virtual ~IColoredTileView() = default;
    // Keeps what a later ShowMatch shows: the index and the tile's colour
    // and place now.
    virtual void SaveDataForShowMatch(int index) = 0;
    virtual int SavedForShowMatchIndex() const = 0;
    virtual void ShowMatch(float delay) = 0;
    // Hands the tile's picture to the caller (a new booster takes it in).
    virtual M3GfxAnimation* UnlinkMainAnimForEmergence() = 0;
    // The picture again in the tile's present colour.
    virtual void UpdateContentColor() = 0;
    virtual void ForceShuffleComplete() = 0;
};

} // namespace Norvellan::Game
