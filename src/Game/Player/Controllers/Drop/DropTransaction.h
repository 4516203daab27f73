#pragma once

#include "Game/Library/Drops/Drops.h"

namespace Norvellan::Game {

class DropItem;

// An animated drop still on its way to the HUD: what of the bundle is yet to
// be shown. It holds its own copy, so the caller's bundle stays whole.
class DropTransaction {
public:
    // The ticket multiplier is not the drop controller's to grant, so the
    // display is owed none.
    DropTransaction(const Drops& drop, int id);

    int Id() const { return _id; }
    // Currency, boost and lives parts come off their counts. The kinds the
    // bundle's own subtraction leaves (infinite lives, unlimited boosts, decor
    // skins, tickets) come off too: they count towards emptiness, and a
    // transaction holding one would otherwise never close.
    void DeductPart(const DropItem& item);
    bool IsCompleted() const { return _drops.IsEmpty(); }

private:
    int _id;
    Drops _drops;
};

} // namespace Norvellan::Game
