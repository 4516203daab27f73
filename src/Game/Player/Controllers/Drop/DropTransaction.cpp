/*
 * Tracks what an animated drop still has to show: the clone made at construction shrinks with each
 * DeductPart until it is empty.
 */
#include "Game/Player/Controllers/Drop/DropTransaction.h"

#include "Game/Library/Drops/DropItem.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {

// Held at 0: a part of 8 against 5 owed leaves 0, not -3.
void DropTransactionTakeOff(DropItem& owed, std::int32_t value) { owed.value = std::max(0, owed.value - value); }

} // namespace

DropTransaction::DropTransaction(const Drops& drop, int id)
    : _id(id)
    , _drops(drop.Clone())
{
    _drops.bpTicketMultiplierDrop->value = 0;
}

void DropTransaction::DeductPart(const DropItem& item)
{
    switch (item.type) {
    case DropItem::INFINITE_LIVES_DROP:
        // One icon carries the whole time, whatever its part says.
        _drops.infiniteLives->value = 0;
        break;
    case DropItem::UNLIMITED_BOOST_DROP:
        // Entries already at 0 are passed over, so two boosts of the same id are settled by
        // separate parts.
        for (const auto& owed : _drops.unlimitedBoosts)
            if (owed->id == item.id && owed->value > 0) {
                DropTransactionTakeOff(*owed, item.value);
                break;
            }
        break;
    case DropItem::DECOR_SKIN:
        // Removes one occurrence, so a skin listed twice needs two parts.
        if (auto it = std::ranges::find(_drops.decorSkins, item.id); it != _drops.decorSkins.end())
            _drops.decorSkins.erase(it);
        break;
    case DropItem::CATEGORY_TICKETS:
        DropTransactionTakeOff(*_drops.tickets, item.value);
        break;
    default:
        _drops.SubstractDropPart(item);
        break;
    }
}

} // namespace Norvellan::Game
