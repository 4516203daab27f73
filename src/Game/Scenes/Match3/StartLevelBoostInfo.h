/*
 * Pairs a boost's library record with whether it was free; the record is taken by value and moved
 * in, and Id reads from it.
 */
#pragma once

#include "Game/Library/Items/BoostLibItem.h"

#include <utility>

namespace Norvellan::Game {

// One boost chosen before a level.
class StartLevelBoostInfo {
public:
    StartLevelBoostInfo(BoostLibItem boostItem, bool isFree) : Item(std::move(boostItem)), _isFree(isFree) {}

    int Id() const { return Item.id; }
    bool IsFree() const { return _isFree; }

    BoostLibItem Item;

private:
    bool _isFree;
};

} // namespace Norvellan::Game
