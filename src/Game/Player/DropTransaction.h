#pragma once

#include "Game/Library/Drops/Drops.h"

namespace Norvellan::Game {

class DropItem;

// An animated drop still on its way to the HUD: what of the bundle is yet to
// be shown. It holds its own copy, so the caller's bundle stays whole.
class DropTransaction {
public:
    DropTransaction(const Drops& drop, int id) : _id(id), _drops(drop.Clone()) {}

    int Id() const { return _id; }
    void DeductPart(const DropItem& item) { _drops.SubstractDropPart(item); }
    bool IsCompleted() const { return _drops.IsEmpty(); }

private:
    int _id;
    Drops _drops;
};

} // namespace Norvellan::Game
