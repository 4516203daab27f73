/*
 * Builds decor and pending reward entries and lists the saved fields of all four decor types.
 */
#include "Game/Player/Data/DecorData.h"

#include "Json/OrderedRecord.h"

#include <utility>

namespace Norvellan::Game {

// Inside the initializers the names mean the parameters, so the strings are moved into the
// members; skins starts empty.
DecorData::DecorItem::DecorItem(std::string decorPath, std::string state)
    : decorPath(std::move(decorPath))
    , state(std::move(state))
{
}

DecorData::PendingItem::PendingItem(std::int32_t id, bool isShowed, bool isPaid)
    : id(id)
    , isShowed(isShowed)
    , isPaid(isPaid)
{
}

QM_ORDERED_RECORD_FIELDS(DecorData::DecorItem, decorPath, state, skins)
QM_ORDERED_RECORD_FIELDS(DecorData::AdvProgress, skinId, adCounter)
QM_ORDERED_RECORD_FIELDS(DecorData::PendingItem, id, isShowed, isPaid)
QM_ORDERED_RECORD_FIELDS(DecorData, decorItems, adsProgress, pendingDecors)

} // namespace Norvellan::Game
