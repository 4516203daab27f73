#pragma once

namespace Norvellan::Game {

// A boost's library item, as far as a start boost needs it.
struct BoostLibItem {
    int id = 0;
};

// One boost chosen before a level.
class StartLevelBoostInfo {
public:
    StartLevelBoostInfo(BoostLibItem boostItem, bool isFree) : Item(boostItem), _isFree(isFree) {}

    int Id() const { return Item.id; }
    bool IsFree() const { return _isFree; }

    BoostLibItem Item;

private:
    bool _isFree;
};

} // namespace Norvellan::Game
