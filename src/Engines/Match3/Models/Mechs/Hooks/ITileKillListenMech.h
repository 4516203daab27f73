#pragma once

namespace Norvellan::Match3Core {
class BaseMech;
} // namespace Norvellan::Match3Core

namespace Norvellan::Match3 {

class Tile;

// Told about every tile about to be killed.
class ITileKillListenMech {
public:
    virtual ~ITileKillListenMech() = default;
    virtual void OnBeforeTileKill(Tile& tileToKill, bool isSilent) = 0;

    // A mech whose notice does nothing for the tiles of others while it holds
    // nothing names itself here and lowers the mark below: the mech API then
    // tells it of its own tiles' kills only. It raises the mark whenever it
    // takes on something another tile's kill concerns.
    const Match3Core::BaseMech* KilledTilesOwner() const { return _killedTilesOwner; }
    bool HearsEveryTileKill() const { return _hearsEveryTileKill; }

protected:
    void HearOwnTileKillsOnly(const Match3Core::BaseMech* owner)
    {
        _killedTilesOwner = owner;
        _hearsEveryTileKill = false;
    }
    void SetHearsEveryTileKill(bool hears) { _hearsEveryTileKill = hears; }

private:
    const Match3Core::BaseMech* _killedTilesOwner = nullptr;
    bool _hearsEveryTileKill = true;
};

} // namespace Norvellan::Match3
